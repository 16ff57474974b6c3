#include "storeatstart.h"
#include "installer.h"
#include "storeerror.h"
#include "usermessage.h"

std::optional<AliasEntry> storeAtStart(Prompter& prompter) {
    try {
        const AliasEntry alias = Alias::resolve();
        Installer::ensureEmbeddedDefault(alias);
        return alias;
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return std::nullopt;
    }
}
