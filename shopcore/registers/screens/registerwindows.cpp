/*
 * Opens the register and product search windows, each on a Connection of its own made from the
 * alias. windowOn does the shared part: it makes the connection, builds the window on its database
 * and hands the connection over. If a StoreError occurs, it reports the error through the prompter
 * and returns nullptr. registerWindow wires the envelope and barcode print hooks that a
 * RegisterConfig asks for, and searchWindow wires the found-list report. The create functions
 * return the window without a parent and not shown, while the open functions give it a parent,
 * mark it delete-on-close and show it.
 */
#include "registerwindows.h"

#include "productsearchscreen.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/productreports.h"
#include "shopcore/registers/productsearch.h"
#include "shopcore/ui/registerscreen.h"
#include "shopcore/ui/windowcontext.h"

namespace {

// The window on a connection of its own, which it owns and closes.
template <typename Make>
QWidget* windowOn(const AliasEntry& alias, const QString& connectionName, Prompter& prompter,
                  Make&& make) {
    // A StoreError thrown while connecting or inside make() becomes a message and a nullptr
    // result. If the window never took the connection, the unique_ptr frees it on the way out.
    try {
        auto connection = std::make_unique<Connection>(alias, connectionName);
        auto* window = make(connection->db());
        // make() must return a pointer to a type with adoptConnection(); the window then owns the
        // connection and closes it when the window goes.
        window->adoptConnection(std::move(connection));
        return window;
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return nullptr;
    }
}

QWidget* registerWindow(RegisterConfig config, QWidget* parent, const AliasEntry& alias,
                        Prompter& prompter) {
    // The name and both flags are read before config is moved into the RegisterScreen below, since
    // config cannot be relied on after the move.
    const QString name = config.connectionName;
    const bool envelope = config.envelopeCommand;
    const bool barcode = config.barcodeCommand;
    return windowOn(alias, name, prompter, [&](const QSqlDatabase& db) {
        auto* screen = new RegisterScreen(std::move(config), db, prompter, parent);
        // The hooks run long after registerWindow returns, so they capture the screen, the
        // prompter's address and the database handle by value instead of the references this
        // lambda sees.
        Prompter* p = &prompter;
        if (envelope)
            screen->setEnvelopePrinter([screen, p, db](const QVariantMap& customer) {
                // Only the customer's CUST_NO value goes to the envelope preview; a map without
                // that key gives an empty string.
                previewCustomerEnvelope(screen, *p, db,
                                        customer.value(QStringLiteral("CUST_NO")).toString());
            });
        if (barcode)
            screen->setBarcodePrinter([screen, p](const QVariantMap& product) {
                previewBarcodeSheet(screen, *p, product.value(QStringLiteral("PRO_NO")).toString(),
                                    product.value(QStringLiteral("PRO_NAME")).toString());
            });
        return screen;
    });
}

// The found list as the report prints it.
QList<ProductSearchRow> foundRows(const ProductSearch& search) {
    // Builds one ProductSearchRow per model row, in model order, taking the stock on hand from the
    // model and converting cost and price from double to Money. An empty result gives an empty
    // list.
    QList<ProductSearchRow> rows;
    const ProductSearchModel* found = search.model();
    for (int r = 0; r < found->rowCount(); ++r) {
        const ProductStore::Row& row = found->row(r);
        rows << ProductSearchRow{row.code, row.name, found->onHand(r), Money::fromDouble(row.cost),
                                 Money::fromDouble(row.price)};
    }
    return rows;
}

QWidget* searchWindow(QWidget* parent, const AliasEntry& alias, Prompter& prompter,
                      ProductSource source = ProductSource::Retail) {
    // A read-only window, on a connection of its own all the same, closed with it.
    return windowOn(alias, QStringLiteral("product_search"), prompter, [&](const QSqlDatabase& db) {
        auto* screen = new ProductSearchScreen(db, prompter, parent, source);
        Prompter* p = &prompter;
        // Rental searches pass their own report title and price caption, while retail searches use
        // previewProductSearchList's defaults.
        screen->setListPrinter([screen, p](const ProductSearch& search) {
            if (search.source() == ProductSource::Rental)
                previewProductSearchList(screen, *p, foundRows(search),
                                         QStringLiteral("รายงานทะเบียนสินค้า"),
                                         QStringLiteral("ราคาเช่า"));
            else
                previewProductSearchList(screen, *p, foundRows(search));
        });
        return screen;
    });
}

// With WA_DeleteOnClose, closing frees the window and with it the connection it adopted. A nullptr
// from a failed open passes straight through.
QWidget* shown(QWidget* window) {
    if (window) {
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    return window;
}

} // namespace

// Each create function passes a null parent and neither shows the window nor marks it
// delete-on-close, so the caller takes charge of it.
QWidget* createProductRegister(const WindowContext& c) {
    return registerWindow(productRegister(), nullptr, c.alias, *c.prompter);
}

QWidget* createCustomerRegister(const WindowContext& c, ProgramKind program) {
    return registerWindow(customerRegister(program), nullptr, c.alias, *c.prompter);
}

QWidget* createSupplierRegister(const WindowContext& c) {
    return registerWindow(supplierRegister(), nullptr, c.alias, *c.prompter);
}

QWidget* createSalespersonRegister(const WindowContext& c) {
    return registerWindow(salespersonRegister(), nullptr, c.alias, *c.prompter);
}

QWidget* createProductSearch(const WindowContext& c) {
    return searchWindow(nullptr, c.alias, *c.prompter);
}

QWidget* createRentalItemSearch(const WindowContext& c) {
    return searchWindow(nullptr, c.alias, *c.prompter, ProductSource::Rental);
}

QWidget* createRegisterWindow(RegisterConfig config, const WindowContext& c) {
    return registerWindow(std::move(config), nullptr, c.alias, *c.prompter);
}

// Each open function builds the same window as its create counterpart, with the given parent, and
// passes it through shown().
QWidget* openProductRegister(QWidget* parent, const AliasEntry& alias, Prompter& prompter) {
    return shown(registerWindow(productRegister(), parent, alias, prompter));
}

QWidget* openCustomerRegister(QWidget* parent, const AliasEntry& alias, Prompter& prompter,
                              ProgramKind program) {
    return shown(registerWindow(customerRegister(program), parent, alias, prompter));
}

QWidget* openSupplierRegister(QWidget* parent, const AliasEntry& alias, Prompter& prompter) {
    return shown(registerWindow(supplierRegister(), parent, alias, prompter));
}

QWidget* openSalespersonRegister(QWidget* parent, const AliasEntry& alias, Prompter& prompter) {
    return shown(registerWindow(salespersonRegister(), parent, alias, prompter));
}

QWidget* openProductSearch(QWidget* parent, const AliasEntry& alias, Prompter& prompter) {
    return shown(searchWindow(parent, alias, prompter));
}
