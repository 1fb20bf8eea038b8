/*
 * Builds the Java sources for the packages sum.ereignis, sum.sql, sum.komponenten and
 * sum.multimedia, for a recording class pruefstand.Bearbeiter, and for a package-less Start
 * program. teachingLibraryStandIns returns the fixed texts, filling the two application classes'
 * "%1" with the event methods. It then adds one generated file per entry of components(), written
 * out by componentText. Every setzeBearbeiter method and Menue.haengeZeileAn passes its method
 * name to Bearbeiter.melde. Start clears that record, constructs each class named on its command
 * line, and then checks each recorded name against the class's declared methods. Start can only
 * compile alongside these sources.
 */
#include "commands/TeachingLibraryStandIns.h"

#include <QStringList>

namespace javatest {

namespace {

// ---------------------------------------------------------------- sum.ereignis

// The application classes: every method with the library's return type and
// access, so that a method of the exported class with the same name and no
// parameters either fails to compile or shows as an override. Both declare
// the event methods, which take the place of "%1".
const char* const EventMethods = R"java(    public void bearbeiteTaste(char pZeichen) {}
    public void bearbeiteMausDruck(int pH, int pV) {}
    public void bearbeiteMausLos(int pH, int pV) {}
    public void bearbeiteMausBewegt(int pH, int pV) {}
    public void bearbeiteDoppelKlick(int pH, int pV) {}
    public void bearbeiteLeerlauf() {}
    public void bearbeiteUpdate() {}
    public void bearbeiteFokusErhalten() {}
    public void bearbeiteFokusVerloren() {}
)java";

// hatBildschirm stays null, since no constructor here assigns it, so bildschirm() returns null.
// The QString::arg call puts EventMethods in place of the "%1" before the closing brace.
const char* const Ereignisanwendung = R"java(package sum.ereignis;

import java.io.Serializable;
import sum.komponenten.Bildschirm;

public class Ereignisanwendung implements Runnable, Serializable
{
    public Bildschirm hatBildschirm;
    public static Ereignisanwendung hatSuMPrivateAnwendung;

    public Ereignisanwendung() {}

    protected void melde(String pText) {}
    public Bildschirm bildschirm() { return hatBildschirm; }
    public void fuehreAus() {}
    protected void halteAn() {}
    public void beenden() {}
    protected boolean fuehrtAus() { return false; }
    public void run() {}
    protected void warte(long pMillisekunden) {}
    public boolean besitztFokus() { return false; }
    public void setzeFokus() {}
    public void gibFrei() {}

%1}
)java";

// EBAnwendung declares the event methods again. For a pupil class that extends it and declares,
// say, bearbeiteLeerlauf(), Start's ueberschriebene therefore reports "ersetzt
// sum.ereignis.EBAnwendung.bearbeiteLeerlauf()". The search stops at the first superclass with a
// match, so the report never reaches Ereignisanwendung.
const char* const EBAnwendung = R"java(package sum.ereignis;

public class EBAnwendung extends Ereignisanwendung
{
    // No window: the pupil's constructor runs without a display.
    public EBAnwendung(int pBreite, int pHoehe) {}

    public void meldeAn(Ereignisbearbeiter pBearbeiter) {}
%1}
)java";

// Declared empty: the shown sources use it only as the parameter type of EBAnwendung.meldeAn.
const char* const Ereignisbearbeiter = R"java(package sum.ereignis;

public class Ereignisbearbeiter {}
)java";

// ---------------------------------------------------------------- sum.sql

const char* const Datenbank = R"java(package sum.sql;

public class Datenbank
{
    public Datenbank() {}

    // Connected: the empty text, the same object as every "" literal.
    public String verbindeMySQL(String pDatenbank, String pServer, String pBenutzer, String pKennwort)
    {
        return "";
    }

    public void sendeSQL(String pAnweisung) {}
    public SQLErgebnisliste ergebnis() { return new SQLErgebnisliste(); }
    public int tabellenanzahl() { return 0; }
    public String tabellenname(int pIndex) { return ""; }
}
)java";

// Returned by Datenbank.ergebnis(); every result reports zero rows.
const char* const SQLErgebnisliste = R"java(package sum.sql;

public class SQLErgebnisliste
{
    public int zeilenanzahl() { return 0; }
}
)java";

// ---------------------------------------------------------------- the record of handlers

// What the components and menus were told to call, for the starter to look
// up in the started class.
const char* const Bearbeiter = R"java(package pruefstand;

import java.util.ArrayList;
import java.util.List;

public class Bearbeiter
{
    private static final List<String> gemeldet = new ArrayList<String>();

    public static void melde(String pMethode) { gemeldet.add(pMethode); }
    public static List<String> gemeldet() { return new ArrayList<String>(gemeldet); }
    public static void vergiss() { gemeldet.clear(); }
}
)java";

// ---------------------------------------------------------------- components

// A class of sum.komponenten or sum.multimedia: its constructor (with a body
// that may check its arguments), its methods, and the handler kinds it takes.
struct Component
{
    // Subpackage under sum: "komponenten" yields package sum.komponenten and the path
    // sum/komponenten/NAME.java.
    const char* package;
    const char* name;
    const char* parameters; // after the place and size, if the class has them
    // When true, the constructor's first four parameters are the doubles pLinks, pOben, pBreite
    // and pHoehe, ahead of any from parameters.
    bool placed;
    // Inserted as one indented line in the constructor body; an empty string leaves the body
    // empty.
    const char* check;      // statements of the constructor
    // Each entry is the text that follows "public " on its own line, so it carries the return
    // type, the parameters and the body.
    QStringList methods;
    // Each kind K becomes "public void setzeBearbeiterK(String pMethode)", which records pMethode
    // in pruefstand.Bearbeiter.
    QStringList handlers;
};

// Example: Knopf gives "public Knopf(double pLinks, double pOben, double pBreite, double pHoehe,
// String pText)" with an empty body. Then come setzeBearbeiterGeklickt,
// setzeBearbeiterFokusErhalten and setzeBearbeiterFokusVerloren, each recording its argument.
QString componentText(const Component& c)
{
    QStringList parameters;
    if (c.placed)
        parameters << QStringLiteral("double pLinks, double pOben, double pBreite, double pHoehe");
    // Tests the first character, so an empty C string adds nothing. Bildschirm is neither placed
    // nor given parameters, so the join of an empty list leaves "public Bildschirm()".
    if (*c.parameters)
        parameters << QLatin1String(c.parameters);
    // %2 appears twice; the multi-argument QString::arg replaces every occurrence of each marker,
    // so the class name and the constructor name always match.
    QString text = QStringLiteral("package sum.%1;\n\npublic class %2\n{\n    public %2(%3)\n    {\n")
                       .arg(QLatin1String(c.package), QLatin1String(c.name), parameters.join(QStringLiteral(", ")));
    if (*c.check)
        text += QStringLiteral("        ") + QLatin1String(c.check) + QLatin1Char('\n');
    text += QStringLiteral("    }\n");
    for (const QString& method : c.methods)
        text += QStringLiteral("    public ") + method + QLatin1Char('\n');
    // Handlers follow the methods, so each generated class lists its own methods first and its
    // setzeBearbeiter methods last.
    for (const QString& handler : c.handlers)
        text += QStringLiteral("    public void setzeBearbeiter%1(String pMethode) { pruefstand.Bearbeiter.melde(pMethode); }\n")
                    .arg(handler);
    return text + QStringLiteral("}\n");
}

// Rebuilt on every call; the order of the entries is the order their files are appended to the
// sources.
std::vector<Component> components()
{
    const QStringList focus{QStringLiteral("FokusErhalten"), QStringLiteral("FokusVerloren")};
    // Appends the two focus handler kinds after the listed ones. Radioknopf spells out only
    // Geklickt, so it gets no focus handlers.
    const auto with = [&focus](std::initializer_list<const char*> own) {
        QStringList all;
        for (const char* handler : own)
            all << QLatin1String(handler);
        return all + focus;
    };
    // Regler and Fortschrittsbalken throw IllegalArgumentException from their constructors when
    // the range is inverted, or, for Regler, when the start value lies outside it. Start then
    // reports a stack trace for an exported design with such values. Menue.haengeZeileAn records
    // its method name just as a setzeBearbeiter method does.
    return {
        {"komponenten", "Bildschirm", "", false, "", {}, {}},
        {"komponenten", "Etikett", "String pText", true, "",
         {QStringLiteral("void setzeAusrichtung(int pAusrichtung) {}"),
          QStringLiteral("void setzeSchriftgroesse(int pGroesse) {}")},
         {}},
        {"komponenten", "Knopf", "String pText", true, "", {}, with({"Geklickt"})},
        {"komponenten", "Textfeld", "String pText", true, "", {}, with({"InhaltGeaendert", "EingabeBestaetigt"})},
        {"komponenten", "Zeichenbereich", "String pText", true, "", {},
         with({"InhaltGeaendert", "MarkierungGeaendert"})},
        {"komponenten", "Zeilenbereich", "String pText", true, "", {},
         with({"InhaltGeaendert", "MarkierungGeaendert"})},
        {"komponenten", "Kennwortfeld", "char pZeichen", true, "",
         {QStringLiteral("void setzeInhalt(String pInhalt) {}")}, with({"InhaltGeaendert", "EingabeBestaetigt"})},
        {"komponenten", "Schalter", "String pText", true, "", {QStringLiteral("void schalteAn() {}")},
         with({"Geklickt"})},
        {"komponenten", "Radiogruppe", "", false, "", {QStringLiteral("void fuegeEin(Radioknopf pKnopf) {}")}, {}},
        {"komponenten", "Radioknopf", "String pText", true, "", {}, {QStringLiteral("Geklickt")}},
        {"komponenten", "Auswahl", "", true, "", {QStringLiteral("void haengeAn(String pEintrag) {}")},
         with({"Geaendert"})},
        {"komponenten", "Regler", "int pAnfangswert, int pMin, int pMax", true,
         "if (!(pMin <= pAnfangswert && pAnfangswert <= pMax)) throw new IllegalArgumentException(\"invalid range "
         "properties\");",
         {}, with({"Geaendert"})},
        {"komponenten", "Fortschrittsbalken", "int pMin, int pMax", true,
         "if (!(pMin <= pMax)) throw new IllegalArgumentException(\"invalid range properties\");",
         {QStringLiteral("void setzeWert(int pWert) {}")}, {}},
        {"komponenten", "Tabelle", "int pZeilen, int pSpalten", true, "",
         {QStringLiteral("void setzeSpaltentitelAn(String pTitel, int pSpalte) {}")},
         with({"InhaltGeaendert", "MarkierungGeaendert"})},
        {"komponenten", "Menue", "String pText", false, "",
         {QStringLiteral("void haengeZeileAn(String pText, String pMethode) { pruefstand.Bearbeiter.melde(pMethode); }"),
          QStringLiteral("void haengeTrennungAn() {}"),
          QStringLiteral("Menue neuesUntermenue(String pText) { return new Menue(pText); }")},
         {}},
        {"multimedia", "Bild", "String pDatei", true, "", {}, {}},
        {"multimedia", "Ton", "", false, "",
         {QStringLiteral("void ladeTon(String pDatei) {}"), QStringLiteral("void spieleTon() {}")}, {}},
        {"multimedia", "Film", "String pDatei", false, "", {}, {}},
    };
}

// ---------------------------------------------------------------- the starter

const char* const Start = R"java(import java.io.ByteArrayOutputStream;
import java.io.PrintStream;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

public class Start
{
    public static void main(String[] pKlassen)
    {
        boolean fehler = false;
        for (String name : pKlassen)
        {
            List<String> befunde = befunde(name);
            if (befunde.isEmpty())
                continue;
            fehler = true;
            System.out.println("@@ " + name);
            for (String befund : befunde)
                System.out.println(befund);
        }
        System.out.flush();
        System.exit(fehler ? 1 : 0);
    }

    static List<String> befunde(String pName)
    {
        List<String> befunde = new ArrayList<String>();
        Class<?> klasse;
        try
        {
            klasse = Class.forName(pName);
        }
        catch (Throwable t)
        {
            befunde.add(verlauf(t, pName));
            return befunde;
        }
        ueberschriebene(klasse, befunde);

        // What the pupil's program runs at start: the constructor. What it
        // prints (a connection's message) stays out of the findings.
        pruefstand.Bearbeiter.vergiss();
        PrintStream ausgabe = System.out;
        System.setOut(new PrintStream(new ByteArrayOutputStream()));
        try
        {
            klasse.getConstructor().newInstance();
        }
        catch (InvocationTargetException e)
        {
            befunde.add(verlauf(e.getCause(), pName));
            return befunde;
        }
        catch (Throwable t)
        {
            befunde.add(verlauf(t, pName));
            return befunde;
        }
        finally
        {
            System.setOut(ausgabe);
        }
        for (String methode : pruefstand.Bearbeiter.gemeldet())
        {
            try
            {
                Method m = klasse.getDeclaredMethod(methode);
                if (!Modifier.isPublic(m.getModifiers()))
                    befunde.add("Bearbeiter " + methode + "() ist nicht public");
            }
            catch (NoSuchMethodException e)
            {
                befunde.add("Bearbeiter " + methode + "() fehlt in der Klasse");
            }
        }
        return befunde;
    }

    // A method without parameters named like one the class inherits
    // replaces it without a word.
    static void ueberschriebene(Class<?> pKlasse, List<String> pBefunde)
    {
        for (Method eigene : pKlasse.getDeclaredMethods())
        {
            if (eigene.isSynthetic() || eigene.getParameterCount() != 0)
                continue;
            boolean gefunden = false;
            for (Class<?> oben = pKlasse.getSuperclass(); oben != null && !gefunden; oben = oben.getSuperclass())
                for (Method geerbte : oben.getDeclaredMethods())
                {
                    int art = geerbte.getModifiers();
                    if (!gefunden && geerbte.getName().equals(eigene.getName()) && geerbte.getParameterCount() == 0
                        && !Modifier.isPrivate(art) && !Modifier.isStatic(art))
                    {
                        pBefunde.add(eigene.getName() + "() ersetzt " + oben.getName() + "." + geerbte.getName() + "()");
                        gefunden = true;
                    }
                }
        }
    }

    // The exception and its frames down to the started class's own line.
    static String verlauf(Throwable pFehler, String pName)
    {
        StringBuilder text = new StringBuilder(String.valueOf(pFehler));
        for (StackTraceElement stelle : pFehler.getStackTrace())
        {
            text.append("\n\tat ").append(stelle);
            if (stelle.getClassName().equals(pName))
                break;
        }
        return text.toString();
    }
}
)java";

} // namespace

// Each path is relative to the source root and mirrors the package, so the whole vector can be
// written out under one directory and compiled together.
std::vector<JavaSource> teachingLibraryStandIns()
{
    // The fixed classes come first: both application classes with the event methods filled in,
    // then the SQL classes and the handler record.
    std::vector<JavaSource> sources{
        {QStringLiteral("sum/ereignis/Ereignisanwendung.java"), QString::fromLatin1(Ereignisanwendung).arg(QLatin1String(EventMethods))},
        {QStringLiteral("sum/ereignis/EBAnwendung.java"), QString::fromLatin1(EBAnwendung).arg(QLatin1String(EventMethods))},
        {QStringLiteral("sum/ereignis/Ereignisbearbeiter.java"), QString::fromLatin1(Ereignisbearbeiter)},
        {QStringLiteral("sum/sql/Datenbank.java"), QString::fromLatin1(Datenbank)},
        {QStringLiteral("sum/sql/SQLErgebnisliste.java"), QString::fromLatin1(SQLErgebnisliste)},
        {QStringLiteral("pruefstand/Bearbeiter.java"), QString::fromLatin1(Bearbeiter)},
    };
    // For example, the Knopf entry yields sum/komponenten/Knopf.java.
    for (const Component& c : components())
        sources.push_back({QStringLiteral("sum/%1/%2.java").arg(QLatin1String(c.package), QLatin1String(c.name)),
                           componentText(c)});
    return sources;
}

// Start sends System.out into a discarded buffer only while the constructor runs, and restores it
// in the finally block. It unwraps an InvocationTargetException to its cause. Each stack trace is
// cut after the first frame in the started class. A class that fails to load or construct skips
// the handler check.
JavaSource designStarter() { return {QStringLiteral("Start.java"), QString::fromLatin1(Start)}; }

} // namespace javatest
