#include "storeatstart.h"
#include "installer.h"
#include "storeerror.h"

std::optional<AliasEntry> storeAtStart(Prompter& prompter) {
    try {
        const AliasEntry alias = Alias::resolve();
        Installer::ensureEmbeddedDefault(alias);
        return alias;
    } catch (const StoreError& e) {
        prompter.information(e.message());
        return std::nullopt;
    }
}
