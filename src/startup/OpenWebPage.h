#pragma once

class QString;
class QWidget;

namespace outragix {

// Hands an address to the user's browser. A page that cannot be opened is not reported.
void OpenWebPage(const QWidget& owner, const QString& address);

} // namespace outragix
