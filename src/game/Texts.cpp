#include "game/Texts.h"

namespace zarvel::teksten {

const std::string helpCaption = "  ZARVEL  :  HULP  BIJ  HET  PROGRAMMA";
const std::string helpText = "* Zarvel\r\n"; // placeholder until the content lands
const std::string aboutCaption = "QUENDAL";
const std::string aboutEmail = "info@example.org";
const std::string aboutWebsite = "www.example.org";
const std::string usageTerms = "\r\n";
const std::string painterText = "Sillo Orvanek";
const std::string introThanks = "";
const std::string introLabel3 =
    "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO QUENDAL\" VOOR MEER UITLEG.";
const std::string eindeLabel1 = "Vond je het de moeite waard ?" + std::string(18, ' ') + "Fijn zo !" +
                                std::string(16, ' ') + "Bedankt voor je moeite en ..." +
                                std::string(10, ' ') + "tot een volgende keer !";

} // namespace zarvel::teksten
