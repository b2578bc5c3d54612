// Every address, person, site and product that the program names. All are placeholders: the
// domains are reserved for examples and the names are invented.
#pragma once

#include <QString>

namespace outragix {

namespace addresses {
inline const QString productHost = "www.example.org";
inline const QString product = "http://" + productHost;
inline const QString partner = "http://www.example.com";
inline const QString jargonAuthor = "http://www.example.net";
inline const QString downloadPortal = "logiciels.example.net";
inline const QString contactMail = "outragix@example.org";
} // namespace addresses

namespace names {
inline const QString author = "Tonton Ronchon";
inline const QString helpAuthor = "Mémé Grognon";
inline const QString jargonAuthor = "Professeur Blablatus";
inline const QString otherProduct = "Le Flagornix";
inline const QString insultSource = "Vitupérotron";
inline const QString partnerSite = "Le Grenier à Bobines";
inline const QString partnerSection = "Le hub";
inline const QString partnerSeries = "Capitaine Radis, Ninja Camembert, Les Chevaliers du Potager";
} // namespace names

} // namespace outragix
