// formlist.cpp - the listing page formatter.
#define MODULO_FUENTE "formlist (LISTADOS)"

#include "formlist.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "formtabl.h"
#include "veassert.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

#define CAR_HORIZONTAL '\xC4'   // 196
#define CAR_VERTICAL '\xB3'     // 179

typedef std::vector<std::string> lineas_t;

// ---------------------------------------------------------------------------
// Word wrap and justification
// ---------------------------------------------------------------------------

static void justifica_en(std::string &linea, int32_t ancho, int32_t justif)
{
    const int32_t l = (int32_t)linea.size();
    // Only leading blanks are added, never trailing ones: 5 characters centred in 10 columns get 2
    // blanks in front. A line that already fills the width is left alone.
    if (justif == VELKLIST_CENTRO && l < ancho)
        linea.insert(0, (size_t)((ancho - l) / 2), ' ');
    else if (justif == VELKLIST_DERECHA && l < ancho)
        linea.insert(0, (size_t)(ancho - l), ' ');
}

// Appends the lines of the wrapped text to `salida`.
static void parte(const std::string &texto, int32_t ancho, int32_t justif, lineas_t &salida)
{
    // A width of zero or less would keep the loop that cuts long words from advancing.
    if (ancho < 1)
        ancho = 1;
    std::string actual;
    bool hay_actual = false;
    // Closes the line being built. The flag, not the length of the text, tells whether there is a
    // line, because a leading blank in the text starts a line that is still empty.
    auto termina = [&]() {
        if (!hay_actual)
            return;
        justifica_en(actual, ancho, justif);
        salida.push_back(std::move(actual));
        actual.clear();
        hay_actual = false;
    };
    // Blanks at the end give no words.
    size_t i = 0;
    size_t n = texto.size();
    while (n > 0 && texto[n - 1] == ' ')
        n--;
    // Each turn takes the piece between two blanks. Consecutive blanks give pieces of length 0,
    // which are joined with a blank like other words, so inner spacing survives within a line. An
    // empty text adds no line at all.
    while (i <= n) {
        size_t fin = texto.find(' ', i);
        if (fin == std::string::npos || fin > n) {
            if (i == n)
                break;   // a trailing blank (or an empty text) gives no word
            fin = n;
        }
        const size_t lp = fin - i;
        if ((int32_t)lp > ancho) {
            // A word longer than the line goes on over the following lines.
            termina();
            size_t p = i;
            // The test is strict, so a word that is an exact multiple of the width leaves no empty
            // tail. With width 4, "abcdefghij" gives "abcd" and "efgh", and "ij" stays open for
            // the next words to join.
            while (fin - p > (size_t)ancho) {
                actual.assign(texto, p, (size_t)ancho);
                hay_actual = true;
                termina();
                p += (size_t)ancho;
            }
            actual.assign(texto, p, fin - p);
            hay_actual = true;
        } else if (!hay_actual) {
            actual.assign(texto, i, lp);
            hay_actual = true;
        } else if ((int32_t)(actual.size() + 1 + lp) > ancho) {
            // The test above counts the blank that would join the words: with width 10, a line of
            // 6 takes a word of 3 but not one of 4.
            termina();
            actual.assign(texto, i, lp);
            hay_actual = true;
        } else {
            actual += ' ';
            actual.append(texto, i, lp);
        }
        i = fin + 1;
    }
    termina();
}

// A plain text: unchanged when it fits, else wrapped left-justified.
static void texto_plano(const std::string &texto, int32_t ancho, lineas_t &salida)
{
    // An empty text fits and so gives one blank line, whereas parte would give none. This is how
    // blank lines of the listing survive.
    if ((int32_t)texto.size() <= ancho)
        salida.push_back(texto);
    else
        parte(texto, ancho, VELKLIST_IZQUIERDA, salida);
}

// Maps the letter that precedes each text in a J section. A letter not listed here, or an empty
// line, means left-justified.
static int32_t justif_de_letra(char c)
{
    switch (c) {
    case 'C': return VELKLIST_CENTRO;
    case 'D': return VELKLIST_DERECHA;
    case 'P': return VELKLIST_PUNTO;
    default: return VELKLIST_IZQUIERDA;
    }
}

void flist_parte_parrafo(const char *texto, array_t *parrafo, int32_t num_columnas, int32_t justif)
{
    ASERTO_PUNTERO(texto);
    ASERTO_PUNTERO(parrafo);
    ASERTO(justif >= VELKLIST_IZQUIERDA && justif <= VELKLIST_DERECHA);
    if (texto == NULL || parrafo == NULL)
        return;
    // An unknown justification falls back to the left, so the text is still added to the
    // paragraph.
    if (justif < VELKLIST_IZQUIERDA || justif > VELKLIST_DERECHA)
        justif = VELKLIST_IZQUIERDA;
    lineas_t l;
    parte(texto, num_columnas, justif, l);
    for (const std::string &s : l)
        arr_AnyadirCADENA(parrafo, s.c_str());
}

// ---------------------------------------------------------------------------
// Reading the listing
// ---------------------------------------------------------------------------

namespace {

// Bounded view of the input array. Reading at or past fin, or finding a NULL element, gives an
// empty string, so the section readers can look one or two lines ahead without checking the index
// themselves.
struct Entrada {
    const array_t *a;
    uint32_t fin;   // past the last non-empty line

    const char *linea(uint32_t i) const
    {
        const char *s = i < fin ? arr_GetCADENA(a, i) : NULL;
        return s != NULL ? s : "";
    }
    bool es_escape(uint32_t i) const { return (unsigned char)linea(i)[0] == VELKLIST_ESCAPE; }
    // Whether line i is the escape (inicio 'C' or 'F', letter).
    bool es(uint32_t i, char cf, char letra) const
    {
        // The comparisons stop at the first mismatch, so a string shorter than three characters is
        // not read past its terminator.
        const char *l = linea(i);
        return (unsigned char)l[0] == VELKLIST_ESCAPE && l[1] == cf && l[2] == letra && l[3] == '\0';
    }
};

// State of one layout run. ejecuta walks the input and hands each section to its reader, which
// turns it into finished lines. Those lines reach salida through fluye, junto or the table
// methods, which decide where pages break. Each page is opened by pon_cabecera and closed by
// fin_pagina, and llevo must count every line written in between, so page lines are added with
// anyade and not pushed directly.
struct Formateo {
    Entrada e;
    lineas_t salida;
    int32_t num_filas = 0, num_columnas = 0;
    int16_t tipo_salida = 0;
    int32_t ancho_maximo = 0;

    lineas_t cabecera;
    bool solo_primera = false;
    bool hay_pie = false;
    lineas_t pie;   // without the page label
    std::string etiqueta;

    int32_t llevo = 0;           // lines of the current page, header included
    int32_t llevo_cabecera = 0;  // of which the header
    int32_t pagina = 1;

    bool bloque_completo = false;
    bool bloque_minimo = false;
    bool bloque_fluye = false;   // a whole block that did not fit is being laid out again
    uint32_t inicio_bloque = 0;
    lineas_t bloque;

    bool sin_paginas() const { return num_filas >= FORMLIST_SIN_PAGINAS; }
    // The extra line is the page label, which is kept apart from pie because its number changes
    // with each page.
    int32_t lineas_pie() const { return hay_pie ? (int32_t)pie.size() + 1 : 0; }
    int32_t disponibles() const
    {
        if (sin_paginas())
            return INT32_MAX / 2;
        // The result must not be negative, since caben converts it to an unsigned type and a
        // negative count would look like a huge free space.
        return std::max(0, num_filas - llevo - lineas_pie());
    }
    bool caben(size_t n) const { return (size_t)disponibles() >= n; }
    // Tells whether a page break could help. On a page that holds only its header, a new page
    // would offer no more room, so the callers must not break again or they would produce empty
    // pages.
    bool pagina_sin_contenido() const { return llevo <= llevo_cabecera; }

    void renueva_etiqueta()
    {
        char *t = msg_expande_entorno("#1747#");
        std::string s = std::string(t != NULL ? t : "") + " " + std::to_string(pagina);
        if (t != NULL)
            msg_libera(t);
        // The label is cut to the width before it is right-justified, so it stays within the line
        // even when the message is longer.
        if ((int32_t)s.size() > num_columnas)
            s.resize((size_t)num_columnas);
        justifica_en(s, num_columnas, VELKLIST_DERECHA);
        etiqueta = s;
    }

    void anyade(const std::string &l)
    {
        salida.push_back(l);
        llevo++;
    }

    void pon_cabecera()
    {
        // The header goes only on a page with no lines yet, so repeated calls do no harm and
        // callers make one before measuring the free space. A header read in the middle of a page
        // first appears on the next page.
        if (llevo != 0 || cabecera.empty())
            return;
        for (const std::string &l : cabecera)
            anyade(l);
        llevo_cabecera = (int32_t)cabecera.size();
        // Emptying the header after its first use is what keeps it off the later pages.
        if (solo_primera)
            cabecera.clear();
    }

    void fin_pagina()
    {
        if (!sin_paginas())
            while (llevo < num_filas - lineas_pie())
                anyade("");
        if (hay_pie) {
            for (const std::string &l : pie)
                anyade(l);
            anyade(etiqueta);
        }
        // Both counters return to zero so that the next pon_cabecera opens a new page. The number
        // goes up before the label is rebuilt, because the label is for the page to come.
        llevo = 0;
        llevo_cabecera = 0;
        pagina++;
        if (hay_pie)
            renueva_etiqueta();
    }

    // Lines that flow over the pages.
    void fluye(const lineas_t &lineas)
    {
        // While a whole block is open its lines are only collected. fin_de_bloque decides where
        // they go once their number is known.
        if (bloque_completo) {
            bloque.insert(bloque.end(), lineas.begin(), lineas.end());
            return;
        }
        for (const std::string &l : lineas) {
            pon_cabecera();
            // The break is made only when there is a next line to place, so a text that ends
            // exactly at the foot does not open another page.
            if (!caben(1) && !pagina_sin_contenido()) {
                fin_pagina();
                pon_cabecera();
            }
            anyade(l);   // on a page the header fills, it still goes somewhere
        }
    }

    // Lines kept together; false (after warning #227#) when they do not fit
    // on an empty page.
    bool junto(const lineas_t &lineas, bool en_bloque_si_lo_hay = true)
    {
        if (bloque_completo && en_bloque_si_lo_hay) {
            bloque.insert(bloque.end(), lineas.begin(), lineas.end());
            return true;
        }
        pon_cabecera();
        // A new page is tried first, and the fit is tested again after it because the header takes
        // rows there too. Only fin_de_bloque uses the result; for the other callers, lines that
        // still do not fit are left out after the warning.
        if (!caben(lineas.size()) && !pagina_sin_contenido()) {
            fin_pagina();
            pon_cabecera();
        }
        if (!caben(lineas.size())) {
            aviso_interno("#227#", CIERTO);
            return false;
        }
        for (const std::string &l : lineas)
            anyade(l);
        return true;
    }

    // --- sections ---

    // Reads the pairs of a J section opening at i; i is left on its closing
    // line (or before the line that should have closed it).
    void lee_j(uint32_t &i, lineas_t &lineas)
    {
        // The lines come in pairs, a justification letter and then its text. A letter without a
        // text is reported and skipped.
        uint32_t k = i + 1;
        while (k < e.fin && !e.es_escape(k)) {
            const char *j = e.linea(k);
            if (k + 1 >= e.fin || e.es_escape(k + 1)) {
                ASERTO_TEXTO(FALSO, "texto de la linea justificada");
                k++;
                break;
            }
            parte(e.linea(k + 1), num_columnas, justif_de_letra(j[0]) == VELKLIST_PUNTO ? 0 : justif_de_letra(j[0]),
                  lineas);
            k += 2;
        }
        if (e.es(k, 'F', 'J')) {
            i = k;
        } else {
            ASERTO_TEXTO(FALSO, "fin de la seccion J");
            // The caller's loop adds one to i, so stepping back here makes it read the unexpected
            // line next and not lose it.
            i = k - 1;
        }
    }

    void lee_2(uint32_t &i, lineas_t &lineas)
    {
        std::vector<std::string> c;
        uint32_t k = i + 1;
        // At most four lines are taken. The left text is the second and the right text the fourth;
        // the other two are read over.
        while (k < e.fin && !e.es_escape(k) && c.size() < 4)
            c.push_back(e.linea(k++));
        if (e.es(k, 'F', '2')) {
            i = k;
        } else {
            ASERTO_TEXTO(FALSO, "fin de la seccion 2");
            i = k - 1;
        }
        const bool completa = c.size() == 4 && !c[1].empty() && !c[3].empty();
        ASERTO_TEXTO(completa, "izda != NULL && dcha != NULL");
        if (!completa)
            return;
        const std::string &izda = c[1], &dcha = c[3];
        // Equal to the width already counts as too long, since no blank would be left between the
        // texts. With 20 columns, texts of 5 and 6 characters get 9 blanks between them; texts of
        // 12 and 8 are wrapped one after the other.
        if ((int32_t)(izda.size() + dcha.size()) >= num_columnas) {
            parte(izda, num_columnas, VELKLIST_IZQUIERDA, lineas);
            parte(dcha, num_columnas, VELKLIST_DERECHA, lineas);
        } else {
            lineas.push_back(izda + std::string((size_t)num_columnas - izda.size() - dcha.size(), ' ') + dcha);
        }
    }

    // The body of a header or footer section: plain lines, J and 2 sections.
    void lee_cuerpo(uint32_t &i, char letra, lineas_t &lineas)
    {
        // J and 2 sections may be nested here. Their readers leave k on the last line they used,
        // so the loop's own increment goes on to the next one. Another escape ends the body and is
        // left for the main loop.
        uint32_t k = i + 1;
        for (; k < e.fin; k++) {
            if (e.es(k, 'F', letra)) {
                i = k;
                return;
            }
            if (e.es(k, 'C', 'J'))
                lee_j(k, lineas);
            else if (e.es(k, 'C', '2'))
                lee_2(k, lineas);
            else if (e.es_escape(k))
                break;
            else
                texto_plano(e.linea(k), num_columnas, lineas);
        }
        ASERTO_TEXTO(FALSO, "fin de la cabecera o del pie");
        i = k - 1;
    }

    void seccion_cabecera(uint32_t &i)
    {
        ASERTO_TEXTO(!bloque_completo, "!procesando_bloque_completo");
        const bool primera = std::string(e.linea(i + 1)) == "CIERTO";
        // Steps onto the CIERTO line, because lee_cuerpo starts reading one line after the index
        // it gets.
        i++;
        lineas_t lineas;
        lee_cuerpo(i, 'C', lineas);
        // A section without lines removes the current header. Otherwise the header is closed by a
        // rule and a line with one blank, both of which count as header lines.
        cabecera.clear();
        if (!lineas.empty()) {
            cabecera = lineas;
            cabecera.push_back(std::string((size_t)num_columnas, CAR_HORIZONTAL));
            cabecera.push_back(" ");
        }
        solo_primera = primera;
    }

    void seccion_pie(uint32_t &i)
    {
        ASERTO_TEXTO(!bloque_completo, "!procesando_bloque_completo");
        lineas_t lineas;
        lee_cuerpo(i, 'P', lineas);
        // An empty footer still gets a rule above the page label.
        if (lineas.empty())
            lineas.push_back(std::string((size_t)num_columnas, CAR_HORIZONTAL));
        pie = lineas;
        // The footer counts from the current page on, since disponibles and fin_pagina look at it
        // each time. The label must exist before that page is closed.
        hay_pie = true;
        renueva_etiqueta();
    }

    void seccion_l(uint32_t &i)
    {
        std::vector<std::string> c;
        uint32_t k = i + 1;
        while (k < e.fin && !e.es_escape(k) && c.size() < 2)
            c.push_back(e.linea(k++));
        if (e.es(k, 'F', 'L')) {
            i = k;
        } else {
            ASERTO_TEXTO(FALSO, "fin de la seccion L");
            i = k - 1;
        }
        if (c.empty())
            return;
        if (c.size() < 2)
            c.push_back("");
        lineas_t lineas;
        // When both texts fit in the width they form a single centred line, joined without a
        // blank. Otherwise each one is wrapped and centred by itself, and all the lines are kept
        // on one page.
        if ((int32_t)(c[0].size() + c[1].size()) > num_columnas) {
            parte(c[0], num_columnas, VELKLIST_CENTRO, lineas);
            parte(c[1], num_columnas, VELKLIST_CENTRO, lineas);
            junto(lineas);
        } else {
            std::string l = c[0] + c[1];
            justifica_en(l, num_columnas, VELKLIST_CENTRO);
            lineas.push_back(l);
            fluye(lineas);
        }
    }

    void seccion_subrayado(uint32_t &i)
    {
        lineas_t j;
        uint32_t k = i + 1;
        if (e.es(k, 'C', 'J'))
            lee_j(k, j);
        else
            k = i;
        if (e.es(k + 1, 'F', '_')) {
            i = k + 1;
        } else {
            ASERTO_TEXTO(FALSO, "fin de la seccion _");
            i = k;
        }
        lineas_t lineas;
        for (const std::string &l : j) {
            lineas.push_back(l);
            // The rule runs from the first to the last non-blank character, inner blanks included:
            // "  Total neto" gets two blanks and ten rule characters.
            std::string s(l.size(), ' ');
            size_t a = l.find_first_not_of(' ');
            if (a != std::string::npos) {
                size_t b = l.find_last_not_of(' ');
                for (size_t p = a; p <= b; p++)
                    s[p] = CAR_HORIZONTAL;
            }
            lineas.push_back(s);
        }
        // Texts and their rules are placed together so that a page break cannot part a title from
        // its underline.
        if (!lineas.empty())
            junto(lineas);
    }

    void seccion_puntos(uint32_t &i)
    {
        const int32_t ancho = num_columnas - FORMLIST_TABULADOR - 2;
        lineas_t lineas;
        uint32_t k = i + 1;
        for (; k < e.fin && !e.es_escape(k); k++) {
            std::string item = e.linea(k);
            ASERTO(item.size() < 1024 - 6);
            if (item.size() >= 1024 - 6)
                item.resize(1024 - 7);
            // Each input line is one item. Only its first line carries the dash; the lines that
            // follow from wrapping are indented by blanks.
            lineas_t partes;
            texto_plano(item, std::max(ancho, 1), partes);
            for (size_t p = 0; p < partes.size(); p++)
                lineas.push_back((p == 0 ? std::string(FORMLIST_TABULADOR, ' ') + "- " : std::string(6, ' ')) +
                                 partes[p]);
        }
        if (e.es(k, 'F', 'I')) {
            i = k;
        } else {
            ASERTO_TEXTO(FALSO, "fin de la seccion I");
            i = k - 1;
        }
        fluye(lineas);
    }

    void seccion_recuadro(uint32_t &i)
    {
        const bool completo = std::string(e.linea(i + 1)) == "CIERTO";
        std::vector<std::string> c;
        uint32_t k = i + 2;
        // Reading starts two lines below the opening, past the line that tells whether the box
        // takes the full width.
        for (; k < e.fin && !e.es_escape(k); k++)
            c.push_back(e.linea(k));
        if (e.es(k, 'F', 'R')) {
            i = k;
        } else {
            ASERTO_TEXTO(FALSO, "fin de la seccion R");
            i = k - 1;
        }
        size_t interior = 0;
        if (completo) {
            interior = (size_t)std::max(0, num_columnas - 2);
        } else {
            // Without full width the box fits its longest line: lines of 3 and 7 characters give
            // an interior of 7, and the first is padded with 4 blanks.
            for (const std::string &l : c)
                interior = std::max(interior, l.size());
            interior = std::min(interior, (size_t)1021);
        }
        // The two border columns are taken off the width. One line that is too long drops the
        // whole box, before any of it has been placed.
        for (const std::string &l : c)
            if ((int32_t)l.size() > num_columnas - 2) {
                aviso_interno("#228#", CIERTO);
                return;
            }
        lineas_t lineas;
        lineas.push_back('\xDA' + std::string(interior, CAR_HORIZONTAL) + '\xBF');
        for (const std::string &l : c)
            lineas.push_back(CAR_VERTICAL + l + std::string(interior - std::min(interior, l.size()), ' ') + CAR_VERTICAL);
        lineas.push_back('\xC0' + std::string(interior, CAR_HORIZONTAL) + '\xD9');
        junto(lineas, false);   // boxes always go straight to the page
    }

    void inicio_de_bloque(uint32_t &i)
    {
        const char *cuenta = e.linea(i + 1);
        ASERTO_TEXTO(!(bloque_completo || bloque_minimo), "!procesando_bloque");
        ASERTO_TEXTO(cuenta[0] >= '0' && cuenta[0] <= '9', "cuenta del bloque");
        i++;
        // Blocks do not nest: an opening inside another block only has its count line skipped. The
        // same holds while a block that was too long is being laid out again.
        if (bloque_completo || bloque_minimo || bloque_fluye)
            return;
        // A positive count asks only for that many free lines at the start, and the content then
        // flows as usual. A count of zero means the whole block must stay on one page, so its
        // lines are held back until the end.
        const long n = strtol(cuenta, NULL, 10);
        if (n > 0) {
            bloque_minimo = true;
            pon_cabecera();
            if (!caben((size_t)n) && !pagina_sin_contenido()) {
                fin_pagina();
                pon_cabecera();
            }
        } else {
            bloque_completo = true;
            bloque.clear();
            inicio_bloque = i + 1;
        }
    }

    void fin_de_bloque(uint32_t &i)
    {
        // This must be tested first: it is the closing line met for the second time, after the
        // block has been laid out again.
        if (bloque_fluye) {
            bloque_fluye = false;
            return;
        }
        if (bloque_minimo) {
            bloque_minimo = false;
            return;
        }
        ASERTO_TEXTO(bloque_completo, "procesando_bloque");
        if (!bloque_completo)
            return;
        // The mode is switched off before junto is called, which would otherwise put the lines
        // back into the block instead of on the page.
        bloque_completo = false;
        lineas_t lineas;
        lineas.swap(bloque);
        if (!junto(lineas)) {
            // Too long for any page: laid out again as ordinary content.
            bloque_fluye = true;
            // inicio_bloque is the first line after the count. The main loop adds one, so the
            // second pass starts exactly there and does not see the opening again.
            i = inicio_bloque - 1;
        }
    }

    // --- tables ---

    void seccion_tabla(uint32_t &i)
    {
        std::vector<particion_t> partes;
        const BOOL ensancha = tipo_salida != FORMLIST_IMPRESORA;
        int32_t ancho = num_columnas;
        // ftabl_formatea gets i by address and reads the table from the input array. When it
        // returns false nothing of the table is placed.
        if (!ftabl_formatea(&i, num_columnas, e.a, partes, ensancha, &ancho))
            return;
        // The widest table sets the paper width that flist_formatea hands back, which never falls
        // below num_columnas.
        ancho_maximo = std::max(ancho_maximo, ancho);
        for (size_t p = 0; p < partes.size(); p++)
            if (!coloca_particion(partes[p], p == 0))
                break;
    }

    static void anyade_todo(const particion_t &p, lineas_t &d)
    {
        d.insert(d.end(), p.titulo.begin(), p.titulo.end());
        d.insert(d.end(), p.cabecera_tabla.begin(), p.cabecera_tabla.end());
        for (const lineas_t &f : p.filas_tabla)
            d.insert(d.end(), f.begin(), f.end());
        d.insert(d.end(), p.pie_tabla.begin(), p.pie_tabla.end());
        if (p.hay_cierre)
            d.push_back(p.linea_cierre);
    }

    void anyade_lineas(const lineas_t &l, size_t desde = 0)
    {
        for (size_t k = desde; k < l.size(); k++)
            anyade(l[k]);
    }

    // Turns the rule between two rows into a bottom edge: in the PC line-drawing characters the
    // left, cross and right junctions become the lower left corner, the bottom junction and the
    // lower right corner.
    static std::string regla_cerrada(const std::string &regla)
    {
        std::string s = regla;
        for (char &c : s) {
            if (c == '\xC3')
                c = '\xC0';
            else if (c == '\xC5')
                c = '\xC1';
            else if (c == '\xB4')
                c = '\xD9';
        }
        return s;
    }

    // Places one partition; false when the rest of the table is left out.
    bool coloca_particion(particion_t &p, bool primera)
    {
        // Inside a whole block the partition is collected complete, without repeated titles, and
        // fin_de_bloque decides its place.
        if (bloque_completo) {
            anyade_todo(p, bloque);
            return true;
        }
        // Only the rows with lines in this partition.
        std::vector<size_t> filas;
        for (size_t r = 0; r < p.filas_tabla.size(); r++)
            if (!p.filas_tabla[r].empty())
                filas.push_back(r);

        pon_cabecera();
        if (caben((size_t)p.total_lineas)) {
            lineas_t todo;
            anyade_todo(p, todo);
            anyade_lineas(todo);
            return true;
        }
        const size_t fijo = p.titulo.size() + p.cabecera_tabla.size();
        // Least number of lines worth starting on this page. A first row of more than 3 lines is
        // enough alone; otherwise the first three rows are asked for, or all four when there are
        // exactly four. With 3 fixed lines, a closing line and one-line rows, ten rows need 3 + 3
        // + 1 = 7 and four rows need 8.
        size_t minimo;
        if (filas.size() <= 1) {
            minimo = (size_t)p.total_lineas;
        } else {
            minimo = fijo;
            if (p.filas_tabla[filas[0]].size() > 3) {
                minimo += p.filas_tabla[filas[0]].size();
            } else {
                const size_t k = filas.size() == 4 ? 4 : std::min<size_t>(3, filas.size());
                for (size_t r = 0; r < k; r++)
                    minimo += p.filas_tabla[filas[r]].size();
            }
            if (p.hay_cierre)
                minimo += 1;
        }
        if (!caben(minimo)) {
            if (!pagina_sin_contenido()) {
                fin_pagina();
                pon_cabecera();
            }
            // Only the first partition is refused, and seccion_tabla then leaves out the rest too.
            // Later ones are laid out even when the minimum does not fit, so a table already begun
            // is not cut short.
            if (!caben(minimo) && primera) {
                aviso_interno("#218#", CIERTO);
                return false;
            }
        }
        fluye_particion(p, filas);
        return true;
    }

    void titulo_y_cabecera(const particion_t &p)
    {
        anyade_lineas(p.titulo);
        anyade_lineas(p.cabecera_tabla);
    }

    void fluye_particion(const particion_t &p, const std::vector<size_t> &filas)
    {
        titulo_y_cabecera(p);
        bool primera_de_pagina = true;
        for (size_t k = 0; k < filas.size(); k++) {
            const size_t r = filas[k];
            const lineas_t &l = p.filas_tabla[r];
            const bool con_regla = p.fila_con_regla[r] != 0;
            size_t desde = 0;
            // Directly under the table header, the rule that opens a row would double the header's
            // own, so that line is skipped.
            if (primera_de_pagina && !p.cabecera_tabla.empty() && con_regla &&
                l[0].find(CAR_HORIZONTAL) != std::string::npos)
                desde = 1;
            const bool ultima = k + 1 == filas.size();
            // Besides its own lines, a row needs room for what may have to close the table below
            // it: the closing line, or a bottom edge made from the next row's rule. The last row
            // also needs room for the table's foot.
            size_t necesarias = l.size() - desde;
            if (p.hay_cierre)
                necesarias++;
            else if (!ultima && p.fila_con_regla[filas[k + 1]])
                necesarias++;
            if (ultima)
                necesarias += p.pie_tabla.size();
            if (caben(necesarias)) {
                anyade_lineas(l, desde);
                primera_de_pagina = false;
                continue;
            }
            if (!primera_de_pagina) {
                cierra_pie_de_pagina(p, l, con_regla);
                fin_pagina();
                pon_cabecera();
                titulo_y_cabecera(p);
                primera_de_pagina = true;
                // A row has been placed before on this page, so k is at least 1 and cannot wrap.
                // With primera_de_pagina set, the second attempt either fits or is split below, so
                // the row is not sent on again.
                k--;   // this row again, on the new page
                continue;
            }
            // A row taller than what a page offers: its lines over the pages.
            const size_t reserva = p.hay_cierre ? 1 : 0;
            for (size_t q = desde; q < l.size(); q++) {
                // The last condition lets at least one line of the row go on each page, even when
                // title and header take all the room. Without it the loop would break pages before
                // any row line is written.
                if (!sin_paginas() && (size_t)disponibles() < 1 + reserva && !pagina_sin_tabla(p)) {
                    if (p.hay_cierre)
                        anyade(p.linea_cierre);
                    fin_pagina();
                    pon_cabecera();
                    titulo_y_cabecera(p);
                }
                anyade(l[q]);
            }
            primera_de_pagina = false;
        }
        anyade_lineas(p.pie_tabla);
        if (p.hay_cierre)
            anyade(p.linea_cierre);
    }

    // Whether the page holds nothing of the partition but its title and header.
    bool pagina_sin_tabla(const particion_t &p) const
    {
        return llevo <= llevo_cabecera + (int32_t)(p.titulo.size() + p.cabecera_tabla.size());
    }

    // The table closed at the page foot before a row that goes on the next page.
    void cierra_pie_de_pagina(const particion_t &p, const lineas_t &fila, bool con_regla)
    {
        if (p.hay_cierre)
            anyade(p.linea_cierre);
        else if (con_regla && !fila.empty())
            anyade(regla_cerrada(fila[0]));
    }

    // --- the main loop ---

    void ejecuta()
    {
        uint32_t i = 0;
        // The optional first line only concerns compression, which flist_requiere_compresion
        // decides, and is not printed.
        const char *primera = e.linea(0);
        if (strcmp(primera, "NO COMPRIMIDO") == 0 || strcmp(primera, "COMPRIMIDO") == 0 ||
            strcmp(primera, "COMPRIMIDO SEGUN ANCHO") == 0)
            i = 1;
        // The section methods take i by reference and leave it on the last line they used.
        // fin_de_bloque can also move it back to repeat a block.
        for (; i < e.fin; i++) {
            const char *l = e.linea(i);
            if ((unsigned char)l[0] != VELKLIST_ESCAPE) {
                lineas_t lineas;
                texto_plano(l, num_columnas, lineas);
                fluye(lineas);
                continue;
            }
            // The length is checked before the letters are read, so l[1] and l[2] below are real
            // characters.
            if (strlen(l) != 3) {
                ASERTO_TEXTO(strlen(l) == 3, "strlen(linea) == 3");
                continue;
            }
            if (l[1] == 'F') {
                // Section readers consume their own closing lines, so only those of B and M should
                // arrive here. Another one has no opening that was read, and is reported.
                if (l[2] == 'B')
                    fin_de_bloque(i);
                else if (l[2] != 'M')
                    ERROR_INTERNO();
                continue;
            }
            if (l[1] != 'C') {
                ERROR_INTERNO();
                continue;
            }
            switch (l[2]) {
            case 'C': seccion_cabecera(i); break;
            case 'P': seccion_pie(i); break;
            case 'T': seccion_tabla(i); break;
            case 'J': {
                lineas_t lineas;
                lee_j(i, lineas);
                fluye(lineas);
                break;
            }
            case '2': {
                lineas_t lineas;
                lee_2(i, lineas);
                fluye(lineas);
                break;
            }
            case 'L': seccion_l(i); break;
            case 'S':
                ASERTO_TEXTO(!bloque_completo, "!procesando_bloque_completo");
                if (!bloque_completo)
                    fin_pagina();
                break;
            case '_': seccion_subrayado(i); break;
            case 'B': inicio_de_bloque(i); break;
            case 'M': break;   // its line is plain text; only the compression looks at it
            case 'R': seccion_recuadro(i); break;
            case 'I': seccion_puntos(i); break;
            default: ERROR_INTERNO(); break;
            }
        }
        // A block still open at the end of the input is written as flowing text, so its lines are
        // not lost.
        if (bloque_completo) {
            ASERTO_TEXTO(FALSO, "fin del bloque");
            bloque_completo = false;
            lineas_t lineas;
            lineas.swap(bloque);
            fluye(lineas);
        }
        // Completes the last page with its padding and footer.
        fin_pagina();
    }
};

// Index past the last non-empty line.
static uint32_t ultima_no_vacia(const array_t *a)
{
    uint32_t n = arr_GetNumElementos(a);
    while (n > 0) {
        const char *s = arr_GetCADENA(a, n - 1);
        if (s != NULL && s[0] != '\0')
            break;
        n--;
    }
    return n;
}

}   // namespace

// ---------------------------------------------------------------------------
// Laying a listing out
// ---------------------------------------------------------------------------

int flist_formatea(const array_t *cadenas_sin_formato, array_t *cadenas_formateadas, int32_t num_filas,
                   int32_t num_columnas, int16_t salida, int32_t *nuevo_ancho_papel)
{
    ASERTO_PUNTERO(cadenas_sin_formato);
    ASERTO_PUNTERO(cadenas_formateadas);
    if (cadenas_sin_formato == NULL || cadenas_formateadas == NULL)
        return 0;
    ASERTO(num_filas > 0);
    ASERTO(num_columnas > 0);
    ASERTO(arr_GetNumElementos(cadenas_formateadas) == 0);
    ASERTO(nuevo_ancho_papel == NULL || salida == FORMLIST_PANTALLA);
    const uint32_t fin = ultima_no_vacia(cadenas_sin_formato);
    ASERTO(fin > 0);
    // Returns 0 with the output array untouched, also for a listing made up only of empty lines.
    if (num_filas <= 0 || num_columnas <= 0 || fin == 0)
        return 0;

    Formateo f;
    f.e.a = cadenas_sin_formato;
    f.e.fin = fin;
    f.num_filas = num_filas;
    f.num_columnas = num_columnas;
    f.tipo_salida = salida;
    f.ancho_maximo = num_columnas;
    f.ejecuta();

    bool tabulador_informado = false;
    for (std::string &l : f.salida) {
        // Layout counted each tab as one column, so replacing it with one blank keeps the widths.
        // It is reported once for the whole listing, not once per line.
        if (l.find('\t') != std::string::npos) {
            if (!tabulador_informado)
                ASERTO_TEXTO(FALSO, "strchr(cadena, '\\t') == NULL");
            tabulador_informado = true;
            std::replace(l.begin(), l.end(), '\t', ' ');
        }
        arr_AnyadirCADENA(cadenas_formateadas, l.c_str());
    }
    if (nuevo_ancho_papel != NULL)
        *nuevo_ancho_papel = f.ancho_maximo;
    return 1;
}

void flist_divide_lineas(const array_t *cadenas, array_t **nuevas)
{
    ASERTO_PUNTERO(cadenas);
    ASERTO_PUNTERO(nuevas);
    if (cadenas == NULL || nuevas == NULL)
        return;
    ASERTO(*nuevas == NULL);
    *nuevas = arr_Crear(0, elem_CADENA, 0);
    const uint32_t n = arr_GetNumElementos(cadenas);
    for (uint32_t i = 0; i < n; i++) {
        const char *s = arr_GetCADENA(cadenas, i);
        std::string t = s != NULL ? s : "";
        ASERTO(t.size() < 4096);
        size_t inicio = 0;
        // Empty pieces are kept: "a\n\nb" gives "a", "" and "b", and a text ending in a line break
        // gives an empty last line.
        for (;;) {
            size_t fin = t.find('\n', inicio);
            arr_AnyadirCADENA(*nuevas, t.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio).c_str());
            if (fin == std::string::npos)
                break;
            inicio = fin + 1;
        }
    }
}

void flist_separa_lineas(const array_t *cadenas, array_t **nuevas)
{
    flist_divide_lineas(cadenas, nuevas);
}

int flist_formatea_textos(const array_t *textos, array_t *cadenas_formateadas, int32_t num_filas,
                          int32_t num_columnas, int16_t salida, int32_t *nuevo_ancho_papel)
{
    array_t *lineas = NULL;
    flist_divide_lineas(textos, &lineas);
    // The list stays NULL when textos is NULL, and nothing has to be released then.
    if (lineas == NULL)
        return 0;
    int r = flist_formatea(lineas, cadenas_formateadas, num_filas, num_columnas, salida, nuevo_ancho_papel);
    arr_Destruir(lineas);
    return r;
}

// ---------------------------------------------------------------------------
// Compression
// ---------------------------------------------------------------------------

int flist_requiere_compresion(const array_t *cadenas_sin_formato, int32_t num_columnas)
{
    ASERTO_PUNTERO(cadenas_sin_formato);
    if (cadenas_sin_formato == NULL)
        return 0;
    // Here the end is the full element count; trailing empty lines do not affect the answer.
    Entrada e{cadenas_sin_formato, arr_GetNumElementos(cadenas_sin_formato)};
    const std::string primera = e.linea(0);
    if (primera == "COMPRIMIDO")
        return 1;
    if (primera != "COMPRIMIDO SEGUN ANCHO")
        return 0;
    bool en_m = false;
    // Only M sections and tables are measured. Plain text outside them is ignored, since it can be
    // wrapped to the width.
    for (uint32_t i = 1; i < e.fin; i++) {
        const char *l = e.linea(i);
        if ((unsigned char)l[0] != VELKLIST_ESCAPE) {
            if (en_m && (int32_t)strlen(l) > num_columnas)
                return 1;
            continue;
        }
        if (l[1] == 'F') {
            if (l[2] == 'M')
                en_m = false;
            continue;
        }
        const char k = l[2];
        if (k == 'M') {
            en_m = true;
        } else if (k == 'T') {
            // The index goes by address, so the table reader can move it over the table's lines.
            if (!ftabl_ancho_natural_cabe(&i, num_columnas, cadenas_sin_formato))
                return 1;
        } else if (strchr("2CIJLPR_", k) != NULL && k != '\0') {
            uint32_t j = i + 1;
            while (j < e.fin && !e.es(j, 'F', k))
                j++;
            // The body of these sections is skipped up to its closing line; without one, j reaches
            // the end and the search stops with 0.
            i = j;
        }
    }
    return 0;
}

int flist_comprimido(const array_t *cadenas_sin_formato, int32_t num_columnas)
{
    return flist_requiere_compresion(cadenas_sin_formato, num_columnas);
}
