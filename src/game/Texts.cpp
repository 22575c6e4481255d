/*
 * Holds the game's fixed Dutch texts as string constants: captions, the help text, the usage
 * terms, the painter text and short screen lines. The multi-line texts are built at static
 * initialisation by blocks, which joins the lines of a block with CR LF and the blocks with an
 * empty line. helpText and usageTerms get one more CR LF after the call, and painterText gets
 * none. These are namespace-scope strings with dynamic initialisation, so their construction is
 * not ordered against the statics of other files.
 */
#include "game/Texts.h"

#include <initializer_list>

namespace zarvel::teksten {
namespace {

using Block = std::initializer_list<const char*>;

// The lines of a block are joined by one CR LF, the blocks by an empty line (CR LF CR LF).
// Keeping every line a literal of its own makes the line ends and blanks plain to see.
std::string blocks(std::initializer_list<Block> parts) {
    // An empty list of blocks gives an empty string.
    std::string text;
    bool firstBlock = true;
    for (const Block& block : parts) {
        // The separator goes before every block but the first, so the text never ends in one:
        // blocks({{"a", "b"}, {"c"}}) gives a CR LF b CR LF CR LF c.
        if (!firstBlock) text += "\r\n\r\n";
        // This is cleared even when a block is empty, so blocks({{}, {"c"}}) starts with CR LF CR
        // LF.
        firstBlock = false;
        bool firstLine = true;
        for (const char* line : block) {
            // As with blocks, the CR LF goes only between lines, so a block of one line adds none
            // of its own.
            if (!firstLine) text += "\r\n";
            firstLine = false;
            text += line;
        }
    }
    // For painterText, five blocks of 1, 3, 4, 3 and 2 lines give 8 CR LFs inside the blocks and 4
    // x 2 between them, 16 in all.
    return text;
}

} // namespace

// A plain literal with its leading spaces kept; no caption is built by blocks.
const std::string helpCaption = "  ZARVEL  :  HULP  BIJ  HET  PROGRAMMA";

// One line per paragraph: the help screen's box wraps them.
const std::string helpText = blocks({
    {"* Zarvel kun je alleen spelen, maar ook samen met je vrienden. Het spel begint met de vraag naar je naam. Iedere speler die meedoet, moet zijn of haar naam opgeven, want die naam komt bij de scores te staan."},
    {"* Stel bij iedere 'Nieuwe Zarvel' eerst de 'Moeilijkheidsgraad' in. Bij 'Gemakkelijk' speel je 10 beurten zonder tijdslimiet. Bij 'Moeilijk' speel je 15 beurten en moet je je antwoord binnen een vaste tijd geven. Kies je niets, dan speel je 'Gemakkelijk': dat is de standaard."},
    {"* In het menu kun je ook een 'Andere Zarvel' kiezen. Er zijn er vijf, met woorden van 3, 4 of 5 letters. Bij 4 en 5 letters is er telkens een Zarvel met gemakkelijkere woorden ('Klein') en een Zarvel met moeilijkere woorden ('Groot')."},
    {"* Het spel begint met het kiezen van 10 nummers met de knop 'Kies 10 Nummers'. De computer kiest dan 10 nummers tussen 1 en 25, en die worden GROEN. Een nummer dat BLAUW kleurt, kan een Zarvel maken. Een Zarvel is een rij van 5 nummers: verticaal, horizontaal of diagonaal."},
    {"* Klik daarna op 'Woord zoeken'. Het letterbord verschijnt, met in het eerste vakje de eerste letter van het woord dat je moet zoeken. De andere letters van het woord moet je zelf vinden."},
    {"* Typ een woord dat met die letter begint. Heb je je vergist? Met de toets Backspace of met de knop 'Wissen' kun je het verbeteren. Klik daarna op 'juist ?' om je woord te laten controleren."},
    {"* Letters die op de juiste plaats staan, worden GROEN. Letters die wel in het woord voorkomen, maar op een andere plaats, worden GEEL. Een voorbeeld: het gezochte woord is BOORD en je typt BARST. Dan wordt de B groen en de R geel."},
    {"* Is je woord helemaal juist, dan mag je 2 nummers kiezen op het Zarvel-bord; is het fout, dan maar 1. Een groen nummer heb je al. Een blauw nummer is een nummer dat je nog nodig hebt voor een Zarvel."},
    {"* Elk juist woord levert 20 punten op. Een Zarvel is 50 punten waard en geeft je een nieuwe Zarvel-beurt. Na 5 beurten worden de punten per Zarvel verhoogd met 100. Een volledig gespeeld spel (10 of 15 beurten) kan in de lijst met TOP-scores komen."},
    {"* Bij 'Hoogste scores' in het menu zie je de 10 beste resultaten: de namen van de 10 beste spelers, hun niveau (G = Gemakkelijk, M = Moeilijk) en hun scores. Zo zie je meteen of jouw naam erbij staat."},
}) + "\r\n";

// These three are single-line literals, so unlike the texts built by blocks they carry no CR LF.
const std::string aboutCaption = "  QUENDAL  :  EDUCATIEVE  SOFTWARE  -  LEREN  MET  PLEZIER";
const std::string aboutEmail = "quendal@example.org";
const std::string aboutWebsite = "www.quendal.example.org";

// Plain letters and a few accented ones: every character also has a Windows-1252 form.
const std::string usageTerms = blocks({
    {"Deze gebruiksovereenkomst geldt tussen QUENDAL, maker van educatieve software voor kinderen, ouders en scholen, en iedereen die een programma van QUENDAL gebruikt, kopieert of aan anderen doorgeeft, of die een website of een e-mailadres van QUENDAL gebruikt (in deze tekst: de gebruiker).",
     "QUENDAL wordt bij deze overeenkomst vertegenwoordigd door Mirel Oskavaar en Tjibbe Quarnelis, die samen de programma's van QUENDAL maken.",
     "Zij zijn ook het aanspreekpunt voor vragen."},
    {"1. Wat onder deze overeenkomst valt.",
     "Onder de software vallen het programma Zarvel, de woordenlijsten, de schilderijen en andere afbeeldingen, de geluiden, de muziek en de teksten die bij het programma horen, in welke vorm en op welke drager ook.",
     "Onder de websites en e-mailadressen vallen alle adressen op het internet en alle e-mailadressen die QUENDAL gebruikt of heeft gebruikt, met alles wat daarop te lezen, te zien, te horen of te downloaden is.",
     "Ook latere versies en verbeteringen van de software vallen eronder."},
    {"2. Gebruik van de software.",
     "De gebruiker mag de software gratis gebruiken, thuis, op school, in de bibliotheek of in een club of vereniging, op één of op zoveel computers als hij of zij wil.",
     "Het programma is bedoeld voor kinderen en voor iedereen die met plezier met woorden, letters en cijfers bezig wil zijn.",
     "Leerkrachten mogen de software in de klas gebruiken, haar op de computers van de school zetten en de kinderen er zelf mee laten oefenen, ook zonder toezicht van QUENDAL.",
     "Voor dit gebruik is geen registratie, geen sleutel, geen code en geen betaling nodig, nu niet en later ook niet."},
    {"3. Vrij doorgeven, binnen grenzen.",
     "De gebruiker mag de software vrij aan anderen doorgeven, op een schijf, een geheugenstick, via e-mail of via een netwerk, zolang de software volledig en onveranderd blijft, met alle bestanden die erbij horen, en er niets voor gevraagd wordt: geen geld, geen lidmaatschap, geen abonnement en geen andere tegenprestatie.",
     "Wie de software doorgeeft, geeft ook deze overeenkomst mee en wijst de ontvanger erop dat deze overeenkomst ook voor hem of haar geldt.",
     "Een school of vereniging mag de software op die manier ook aan haar leerlingen of leden meegeven.",
     "Ouders mogen de software op de computer van hun kinderen zetten."},
    {"4. Wat niet is toegestaan.",
     "Het is niet toegestaan de software te verkopen, te verhuren of tegen betaling uit te lenen.",
     "De gebruiker mag de software niet veranderen, vertalen of uit elkaar halen, en mag de naam QUENDAL, het beeldmerk of de namen van de makers niet verwijderen of vervangen.",
     "De software mag niet samen met andere producten, tijdschriften of programma's verspreid worden zonder schriftelijke toestemming van QUENDAL.",
     "Het is ook niet toegestaan de software te gebruiken voor reclame, voor politieke doeleinden of op een manier die kinderen of andere gebruikers kan schaden, beledigen of bang maken."},
    {"5. De websites en e-mailadressen.",
     "De websites en e-mailadressen van QUENDAL zijn er voor informatie, vragen, ideeën en opmerkingen over de software.",
     "Het is niet toegestaan ze te gebruiken voor ongevraagde berichten, voor reclame, voor kettingbrieven, voor het verspreiden van virussen of voor iets anders dat de werking van de websites of van de computers van anderen verstoort.",
     "QUENDAL beantwoordt berichten zo goed als het kan, maar belooft geen antwoord binnen een vaste tijd."},
    {"6. Geen aansprakelijkheid.",
     "De software, de websites en de e-mailadressen worden gegeven zoals ze zijn, zonder enige garantie.",
     "QUENDAL, Mirel Oskavaar en Tjibbe Quarnelis zijn niet aansprakelijk voor schade van welke aard ook die ontstaat door het gebruik of door het niet kunnen gebruiken van de software, de websites of de e-mailadressen, ook niet voor verloren gegevens, financiële schade, schade aan de computer of schade door fouten in het programma.",
     "Dit geldt ook als QUENDAL op de kans op zulke schade gewezen is."},
    {"7. Wat de gebruiker zelf regelt.",
     "De gebruiker zorgt zelf voor een computer waarop de software goed werkt, voor een reservekopie van zijn of haar eigen gegevens en, bij jonge kinderen, voor een ouder of begeleider die af en toe meekijkt.",
     "Wie de software op een computer van een ander zet, vraagt daar eerst toestemming voor.",
     "Wie niet akkoord gaat met deze overeenkomst, gebruikt de software niet, geeft haar niet door en verwijdert haar van de computer. Ook een kopie die de gebruiker zelf bewaart, valt onder deze overeenkomst."},
    {"8. Rechten en wijzigingen.",
     "Alle rechten op de software, op de naam QUENDAL en op het beeldmerk blijven bij QUENDAL. QUENDAL mag deze overeenkomst wijzigen; de nieuwe tekst geldt voor elke versie van de software die daarna verschijnt.",
     "Vragen over deze overeenkomst kunnen worden gesteld aan Mirel Oskavaar of Tjibbe Quarnelis, via het e-mailadres van QUENDAL.",
     "Op deze overeenkomst is het Nederlands recht van toepassing. Als een deel van deze overeenkomst niet geldig blijkt, blijft de rest gewoon gelden."},
    {"9. Aanvaarding.",
     "Door de software te downloaden, te kopiëren, te installeren of te gebruiken, aanvaardt de gebruiker deze overeenkomst in haar geheel, ook als hij of zij haar niet helemaal gelezen heeft.",
     "Veel plezier met Zarvel, en tot ziens bij een volgend programma van QUENDAL! Heb je vragen, vraag dan eerst een ouder, je juf of je meester om hulp."},
}) + "\r\n";

// Shown in a message box, which does not wrap: every line is at most 47 characters.
const std::string painterText = blocks({
    {"De beelden in Zarvel zijn van Sillo Orvanek."},
    {"Hij werd geboren in 1891 in het kleine land",
     "Velmarije en stierf er in 1968. Zijn beelden",
     "kwamen voort uit de Stille Glansschool."},
    {"Orvanek schilderde met dikke lagen verf en met",
     "heldere kleuren, omrand met een donkere lijn.",
     "Elk doek toont een dier, een huis of een boom,",
     "in grote vlakken, als een prent in een boek."},
    {"Zijn werken kregen geen titel, maar een nummer,",
     "en op de achterkant schreef hij steeds een kort",
     "raadsel voor wie goed naar het beeld keek."},
    {"Het werk van Sillo Orvanek werd het best bekend",
     "in het Havenmuseum van de oude stad Marvik."},
});

// introThanks and introLabel3 are single literals; introLabel3 carries its inner double quotes
// escaped.
const std::string introThanks = "Dank aan alle kinderen die meespeelden !";
const std::string introLabel3 =
    "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO QUENDAL\" VOOR MEER UITLEG.";
// Four phrases stand on one line, kept apart by runs of 18, 16 and 10 spaces made with
// std::string(n, ' '). The chain starts with a literal plus a std::string, which already yields a
// std::string, so every later + joins strings.
const std::string eindeLabel1 = "Vond je het de moeite waard ?" + std::string(18, ' ') + "Fijn zo !" +
                                std::string(16, ' ') + "Bedankt voor je moeite en ..." +
                                std::string(10, ' ') + "tot een volgende keer !";

} // namespace zarvel::teksten
