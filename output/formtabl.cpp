// formtabl.cpp - the listing table formatter: model, widths, partitions, rendering.
#define MODULO_FUENTE "formtabl (LISTADOS)"

#include "formtabl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "formlist.h"
#include "veassert.h"
#include "velklist.h"

#define CAR_HORIZONTAL '\xC4'   // 196
#define CAR_VERTICAL '\xB3'     // 179

// The product of rows and columns is checked against this before indice_celda is allocated. That
// index holds one 4-byte entry per cell, so the limit of 16,777,216 cells keeps it to 64 MiB.
#define MAX_CELDAS_TABLA (1u << 24)   // cells a table may have
#define MAX_LINEAS_CELDA 4096         // line numbers of a cell

// A normal grouping moves whole to the next partition when it does not fit, a partible one may be
// split between two, and an untitled one only keeps its columns together. The annulled kind is a
// placeholder that the layout code passes over.
enum { AGRUP_NORMAL = 0, AGRUP_PARTIBLE = 1, AGRUP_SIN_TITULO = 2, AGRUP_ANULADA = -1 };

namespace {

// ---------------------------------------------------------------------------
// The model
// ---------------------------------------------------------------------------

struct rotulo {
    // False marks a gap: resizing rotulos for a high line number leaves default entries at the
    // numbers in between, and they must not be taken for empty texts.
    bool hay = false;
    bool es_texto = true;   // T and G; N is a number
    bool es_g = false;      // a text over a grouping (or its filler)
    int32_t justif = 0;
    // Index into tabla::col_agrup, so that vector may only be appended to once labels refer to it.
    int16_t agrupacion = -1;   // of a G line
    std::string cadena;
};

struct celda {
    std::vector<rotulo> rotulos;    // by line number
    std::vector<uint16_t> linea;    // line numbers in order of arrival
};

struct agrupacion {
    int tipo_agrup = AGRUP_ANULADA;
    std::string titulo_columnas;
    int32_t justif = 0;
    // Stays at USHRT_MAX for an S grouping, which has no title row. The code reads it only for the
    // two titled kinds.
    uint16_t fila = USHRT_MAX;
    uint16_t columna_inicial = 0, columna_final = 0;
    bool titulo_hecho = false;   // justified to the grouping's width
};

// A rule lies on a boundary between rows or columns, not on a cell. Boundary 0 is the top or left
// edge, boundary n runs before row or column n, and the last one equals the total. It covers the
// half-open range from primero up to, but not including, ultimo.
struct recuadro {
    bool horizontal;
    uint32_t limite, primero, ultimo;
};

// Rows and columns are numbered absolutely across header, body and footer. With 2 header rows, 10
// body rows and 1 footer row, the body is rows 2 to 11, the footer is row 12, and the horizontal
// boundaries run from 0 to 13.
struct tabla {
    int32_t justif = 0;
    uint32_t cabecera_filas = 0, filas = 0, pie_filas = 0;
    uint32_t cabecera_columnas = 0, columnas = 0, pie_columnas = 0;
    uint32_t total_filas = 0, total_columnas = 0;
    // Row-major index into celdas, addressed as f * total_columnas + c. A cell is created only
    // when a record puts a line in it, so a large sparse table costs one integer for each empty
    // position.
    std::vector<int32_t> indice_celda;   // -1: empty
    std::vector<celda> celdas;
    std::vector<uint16_t> alto, ancho;
    std::vector<recuadro> reglas;
    // Each entry lists indices into reglas for one boundary, so a crossing looks only at the rules
    // on its own lines. Both need total + 1 entries because the closing edge is a boundary too.
    std::vector<std::vector<uint32_t>> horizontales, verticales;   // rules by boundary
    std::vector<std::string> titulo;
    std::vector<agrupacion> col_agrup;

    celda *busca(uint32_t f, uint32_t c)
    {
        int32_t k = indice_celda[(size_t)f * total_columnas + c];
        return k < 0 ? NULL : &celdas[(size_t)k];
    }
    const celda *busca(uint32_t f, uint32_t c) const
    {
        int32_t k = indice_celda[(size_t)f * total_columnas + c];
        return k < 0 ? NULL : &celdas[(size_t)k];
    }
    // Creates the cell on first use. The reference holds only until the next creation, since
    // growing celdas can move its elements; pointers to cells may be kept only once all the
    // records have been read.
    celda &crea(uint32_t f, uint32_t c)
    {
        int32_t &k = indice_celda[(size_t)f * total_columnas + c];
        if (k < 0) {
            k = (int32_t)celdas.size();
            celdas.emplace_back();
        }
        return celdas[(size_t)k];
    }
    // Counts one separator with each column, so the room for a text laid over the grouping is this
    // value minus 1. Columns 5 and 7 wide give 6 + 8 = 14, and the text gets 13: both columns plus
    // the separator between them.
    uint32_t ancho_agrupacion(const agrupacion &g) const
    {
        uint32_t w = 0;
        for (uint32_t c = g.columna_inicial; c <= g.columna_final && c < total_columnas; c++)
            w += ancho[c] + 1u;
        return w;
    }
    void anyade_regla(bool horizontal, uint32_t limite, uint32_t primero, uint32_t ultimo)
    {
        reglas.push_back({horizontal, limite, primero, ultimo});
        (horizontal ? horizontales : verticales)[limite].push_back((uint32_t)reglas.size() - 1);
    }
};

// ---------------------------------------------------------------------------
// Reading the section
// ---------------------------------------------------------------------------

struct lector {
    const array_t *a;
    uint32_t n;
    // The last line consumed, not the next one. Fields are looked for at i + 1 and i moves only
    // when one is taken, so a missing field leaves the escape line in place for the main loop to
    // see.
    uint32_t i;

    const char *linea(uint32_t k) const
    {
        const char *s = k < n ? arr_GetCADENA(a, k) : NULL;
        return s != NULL ? s : "";
    }
    bool es_escape(uint32_t k) const { return k < n && (unsigned char)linea(k)[0] == VELKLIST_ESCAPE; }
    // The next field; false at an escape line or the end (a missing field).
    bool campo(std::string &s)
    {
        if (i + 1 >= n || es_escape(i + 1))
            return false;
        s = linea(++i);
        return true;
    }
    // Accepts decimal digits up to the end of the field or a tab, so "12" followed by a tab and
    // more text reads as 12. A refused field has still been consumed, and v is then not to be
    // used.
    bool numero(uint32_t &v, uint32_t maximo = USHRT_MAX)
    {
        std::string s;
        if (!campo(s))
            return false;
        size_t k = 0;
        uint64_t x = 0;
        // Testing x before each digit stops the loop as soon as the limit is passed, so a long run
        // of digits cannot overflow. For "7000012" it stops at 70000, above 65535, and the field
        // is refused.
        while (k < s.size() && s[k] >= '0' && s[k] <= '9' && x <= maximo)
            x = x * 10 + (uint64_t)(s[k++] - '0');
        const bool bien = k > 0 && x <= maximo && (k == s.size() || s[k] == '\t');
        ASERTO_TEXTO(bien, "numero de un registro de la tabla");
        v = (uint32_t)x;
        return bien;
    }
    bool justif(int32_t &j, bool admite_punto)
    {
        std::string s;
        if (!campo(s))
            return false;
        // Only the first character counts. Alignment on the decimal point is accepted just where
        // the caller allows it, which is for N records; texts, groupings and G lines refuse it.
        switch (s.empty() ? '\0' : s[0]) {
        case 'I': j = VELKLIST_IZQUIERDA; break;
        case 'C': j = VELKLIST_CENTRO; break;
        case 'D': j = VELKLIST_DERECHA; break;
        case 'P': j = VELKLIST_PUNTO; break;
        default: ASERTO_TEXTO(FALSO, "justificacion de un registro de la tabla"); return false;
        }
        ASERTO_TEXTO(admite_punto || j != VELKLIST_PUNTO, "justif != VELKLIST_PUNTO");
        return admite_punto || j != VELKLIST_PUNTO;
    }
};

// The first label to arrive at a line keeps it; a second one for the same row, column and line is
// reported and dropped without touching the first.
static bool pon_rotulo(tabla &t, uint32_t f, uint32_t c, uint32_t l, rotulo r)
{
    celda &cel = t.crea(f, c);
    if (l < cel.rotulos.size() && cel.rotulos[l].hay) {
        ASERTO_TEXTO(FALSO, "celda->rotulos[linea] == NULL");
        return false;
    }
    if (l >= cel.rotulos.size())
        cel.rotulos.resize(l + 1);
    r.hay = true;
    cel.rotulos[l] = std::move(r);
    cel.linea.push_back((uint16_t)l);
    return true;
}

// Both ends are inclusive and ci < cf is required, so a grouping spans at least two columns, all
// in the body. Header and footer columns are repeated in each partition and cannot belong to one.
static bool columnas_de_cuerpo(const tabla &t, uint32_t ci, uint32_t cf)
{
    const bool bien = ci >= t.cabecera_columnas && cf < t.cabecera_columnas + t.columnas && ci < cf;
    ASERTO_TEXTO(bien, "agrupacion en las columnas del cuerpo");
    return bien;
}

// One record whose letter is on line lec.i; false at a missing field (the
// table's end is then missing too).
static bool lee_registro(lector &lec, tabla &t)
{
    const std::string letra = lec.linea(lec.i);
    if (letra == "T" || letra == "N") {
        int32_t j;
        uint32_t f, c, l;
        std::string valor;
        const bool texto = letra == "T";
        if (!lec.justif(j, !texto) || !lec.numero(f) || !lec.numero(c) || !lec.numero(l) || !lec.campo(valor))
            return !lec.es_escape(lec.i + 1) && lec.i + 1 < lec.n;
        // Each condition is asserted separately to give its own message, but this flag decides: a
        // label that fails any of them is dropped and the reading goes on with the next record.
        const bool bien = f < t.total_filas && c < t.total_columnas && l < MAX_LINEAS_CELDA && !valor.empty();
        ASERTO_TEXTO(f < t.total_filas, "fila < total_filas");
        ASERTO_TEXTO(c < t.total_columnas, "columna < total_columnas");
        ASERTO_TEXTO(l < MAX_LINEAS_CELDA, "linea < MAX_LINEAS_CELDA");
        ASERTO_TEXTO(!valor.empty(), "valor[0] != '\\0'");
        if (bien) {
            rotulo r;
            r.es_texto = texto;
            r.justif = j;
            r.cadena = valor;
            pon_rotulo(t, f, c, l, std::move(r));
        }
        return true;
    }
    if (letra == "A" || letra == "P" || letra == "S") {
        agrupacion g;
        g.tipo_agrup = letra == "A" ? AGRUP_NORMAL : letra == "P" ? AGRUP_PARTIBLE : AGRUP_SIN_TITULO;
        uint32_t f = USHRT_MAX, ci, cf;
        bool bien;
        if (letra == "S") {
            bien = lec.numero(ci) && lec.numero(cf);
        } else {
            bien = lec.campo(g.titulo_columnas) && lec.justif(g.justif, false) && lec.numero(f) &&
                   lec.numero(ci) && lec.numero(cf);
            if (bien) {
                ASERTO_TEXTO(!g.titulo_columnas.empty(), "titulo[0] != '\\0'");
                ASERTO_TEXTO(f < t.cabecera_filas, "fila < cabecera_filas");
                bien = !g.titulo_columnas.empty() && f < t.cabecera_filas;
            }
        }
        bien = bien && columnas_de_cuerpo(t, ci, cf);
        if (bien) {
            g.fila = (uint16_t)f;
            g.columna_inicial = (uint16_t)ci;
            g.columna_final = (uint16_t)cf;
        } else {
            g.tipo_agrup = AGRUP_ANULADA;   // keeps the numbering of the later ones
        }
        t.col_agrup.push_back(g);
        return true;
    }
    if (letra == "G") {
        std::string texto;
        int32_t j;
        uint32_t f, l, k;
        if (!lec.campo(texto) || !lec.justif(j, false) || !lec.numero(f) || !lec.numero(l) || !lec.numero(k))
            return !lec.es_escape(lec.i + 1) && lec.i + 1 < lec.n;
        // The index counts A, P and S records in order of appearance, from 0 and with annulled
        // ones included. A G record must therefore come after the grouping it names.
        const bool indice_bien = k < t.col_agrup.size() && t.col_agrup[k].tipo_agrup != AGRUP_ANULADA;
        ASERTO_TEXTO(indice_bien, "indice < num_agrupaciones");
        ASERTO_TEXTO(f < t.total_filas, "fila < total_filas");
        ASERTO_TEXTO(l < MAX_LINEAS_CELDA, "linea < MAX_LINEAS_CELDA");
        ASERTO_TEXTO(!texto.empty(), "texto[0] != '\\0'");
        if (!indice_bien || f >= t.total_filas || l >= MAX_LINEAS_CELDA || texto.empty())
            return true;
        const agrupacion &g = t.col_agrup[k];
        rotulo r;
        r.es_g = true;
        r.justif = j;
        r.agrupacion = (int16_t)k;
        r.cadena = texto;
        // When the first column's line is already taken the whole text is given up, so no filler
        // is left behind without its text.
        if (!pon_rotulo(t, f, g.columna_inicial, l, r))
            return true;
        // The remaining columns get empty G labels on the same line. They reserve it, so a later T
        // or N there is refused, and they tell linea_texto that the space belongs to a text
        // starting further left. For columns 3 to 5 the text sits in 3 and fillers in 4 and 5.
        r.cadena.clear();
        for (uint32_t c = g.columna_inicial + 1u; c <= g.columna_final; c++)
            pon_rotulo(t, f, c, l, r);
        return true;
    }
    if (letra == "H" || letra == "V") {
        const bool h = letra == "H";
        uint32_t lim, p, u;
        if (!lec.numero(lim) || !lec.numero(p) || !lec.numero(u))
            return !lec.es_escape(lec.i + 1) && lec.i + 1 < lec.n;
        const uint32_t max_lim = h ? t.total_filas : t.total_columnas;
        const uint32_t max_otro = h ? t.total_columnas : t.total_filas;
        // The boundary may equal the total, which is the closing edge, and so may the end u, as it
        // is exclusive. In a table of 4 columns, a horizontal rule from 1 to 4 covers columns 1, 2
        // and 3.
        const bool bien = lim <= max_lim && p < u && u <= max_otro;
        ASERTO_TEXTO(bien, "regla dentro de la tabla");
        if (bien)
            t.anyade_regla(h, lim, p, u);
        return true;
    }
    if (letra == "HC" || letra == "VC") {
        const bool h = letra == "HC";
        uint32_t lim;
        if (!lec.numero(lim))
            return !lec.es_escape(lec.i + 1) && lec.i + 1 < lec.n;
        const bool bien = lim <= (h ? t.total_filas : t.total_columnas);
        ASERTO_TEXTO(bien, "regla dentro de la tabla");
        if (bien)
            t.anyade_regla(h, lim, 0, h ? t.total_columnas : t.total_filas);
        return true;
    }
    if (letra == "R") {
        // The outer frame is four ordinary rules, so the crossings with inner rules get their
        // joints from the same corner logic.
        t.anyade_regla(true, 0, 0, t.total_columnas);
        t.anyade_regla(true, t.total_filas, 0, t.total_columnas);
        t.anyade_regla(false, 0, 0, t.total_filas);
        t.anyade_regla(false, t.total_columnas, 0, t.total_filas);
        return true;
    }
    if (letra == "F" || letra == "C") {
        uint32_t inicio;
        if (!lec.numero(inicio))
            return !lec.es_escape(lec.i + 1) && lec.i + 1 < lec.n;
        // Any nonzero value becomes 1, which makes the first edge begin one column (F) or one row
        // (C) later and leaves the top left cell open on that side. The remaining boundaries are
        // ruled over their full length.
        inicio = inicio != 0 ? 1 : 0;
        if (letra == "F") {
            if (inicio < t.total_columnas)
                t.anyade_regla(true, 0, inicio, t.total_columnas);
            for (uint32_t r = 1; r <= t.total_filas; r++)
                t.anyade_regla(true, r, 0, t.total_columnas);
        } else {
            if (inicio < t.total_filas)
                t.anyade_regla(false, 0, inicio, t.total_filas);
            for (uint32_t c = 1; c <= t.total_columnas; c++)
                t.anyade_regla(false, c, 0, t.total_filas);
        }
        return true;
    }
    ERROR_INTERNO();
    return true;
}

// Reads the section opening at *indice; *indice is left on its closing
// line (or on the line before whatever stood in its place).  False when the
// table cannot be laid out.
static bool ftabl_lee_tabla(uint32_t *indice, const array_t *lineas, tabla &t)
{
    // The reader starts on the section's opening line, so the first field taken is the line after
    // it: the table's justification, followed by the six counts.
    lector lec{lineas, arr_GetNumElementos(lineas), *indice};
    std::string j;
    bool bien = lec.campo(j);
    switch (j.empty() ? '\0' : j[0]) {
    case 'C': t.justif = VELKLIST_CENTRO; break;
    case 'D': t.justif = VELKLIST_DERECHA; break;
    case 'I': t.justif = VELKLIST_IZQUIERDA; break;
    default:
        ASERTO_TEXTO(FALSO, "justif != VELKLIST_PUNTO");
        t.justif = VELKLIST_IZQUIERDA;
        break;
    }
    uint32_t cuentas[6] = {0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 6 && bien; k++)
        bien = lec.numero(cuentas[k]);
    t.cabecera_filas = cuentas[0];
    t.filas = cuentas[1];
    t.pie_filas = cuentas[2];
    t.cabecera_columnas = cuentas[3];
    t.columnas = cuentas[4];
    t.pie_columnas = cuentas[5];
    t.total_filas = t.cabecera_filas + t.filas + t.pie_filas;
    t.total_columnas = t.cabecera_columnas + t.columnas + t.pie_columnas;
    // The multiplication is done in 64 bits because each total can reach 3 * 65535 = 196605, and
    // the product of two such totals does not fit in 32.
    const uint64_t total = (uint64_t)t.total_filas * t.total_columnas;
    ASERTO_TEXTO(total > 0, "tabla->total > 0");
    ASERTO_TEXTO(total <= MAX_CELDAS_TABLA, "tabla->total <= MAX_CELDAS_TABLA");
    bien = bien && total > 0 && total <= MAX_CELDAS_TABLA;
    // These vectors are sized only for an accepted table. The records index them directly, which
    // is why the loop below calls lee_registro only while bien holds.
    if (bien) {
        t.indice_celda.assign((size_t)total, -1);
        t.alto.assign(t.total_filas, 0);
        t.ancho.assign(t.total_columnas, 0);
        t.horizontales.resize(t.total_filas + 1);
        t.verticales.resize(t.total_columnas + 1);
    }
    // The records, or only a walk to the closing line for a refused table.
    while (lec.i + 1 < lec.n) {
        // A refused table is still walked to its closing line, so that *indice ends in the same
        // place and the caller can go on after the section instead of taking its records for
        // listing text.
        const uint32_t k = lec.i + 1;
        const char *l = lec.linea(k);
        if ((unsigned char)l[0] == VELKLIST_ESCAPE) {
            if (strcmp(l + 1, "FT") == 0) {
                *indice = k;
                return bien;
            }
            if (strcmp(l + 1, "CU") == 0) {
                // The title is gathered apart and stored only once its closing line is found. If
                // another escape line ends it, the lines are dropped and the reader steps back to
                // m - 1, so that the main loop judges that escape line itself.
                std::vector<std::string> titulo;
                uint32_t m = k + 1;
                while (m < lec.n && !lec.es_escape(m))
                    titulo.push_back(lec.linea(m++));
                if (m < lec.n && strcmp(lec.linea(m) + 1, "FU") == 0) {
                    if (bien)
                        t.titulo = titulo;
                    lec.i = m;
                    continue;
                }
                ASERTO_TEXTO(FALSO, "fin del titulo de la tabla");
                lec.i = m - 1;
                continue;
            }
            break;   // some other section: the table's end is missing
        }
        lec.i = k;
        if (bien)
            lee_registro(lec, t);
    }
    ASERTO_TEXTO(FALSO, "fin de la tabla");
    *indice = lec.i;
    return bien;
}

// ---------------------------------------------------------------------------
// Heights and widths
// ---------------------------------------------------------------------------

struct medida {
    uint32_t ancho = 0;
    bool al_punto = false;         // every line a point-aligned number
    uint32_t max_antes = 0, max_despues = 0;
    bool hay_punto = false;
};

// Splits at the first point, which is counted in neither part: "12.50" gives 2 before and 2 after,
// and "7" gives 1 before, 0 after and no point.
static void antes_despues(const std::string &s, uint32_t &antes, uint32_t &despues, bool &punto)
{
    const size_t p = s.find('.');
    punto = p != std::string::npos;
    antes = (uint32_t)(punto ? p : s.size());
    despues = punto ? (uint32_t)(s.size() - antes - 1) : 0;
}

// Point-aligned numbers need the longest whole part plus the longest fraction, which can exceed
// the longest string: "123.4" and "1.2345" take 3 + 1 + 4 = 8 characters although the longer one
// has 6. A cell that mixes them with other labels is measured by its longest string.
static medida mide_celda(const celda &c)
{
    medida m;
    uint32_t max_longit = 0;
    bool alguno_no_al_punto = false, alguno_al_punto = false;
    for (uint16_t l : c.linea) {
        const rotulo &r = c.rotulos[l];
        // Texts over a grouping do not widen its first column; they are fitted to the whole
        // grouping once the column widths are known.
        if (r.es_g)
            continue;
        if (r.es_texto || r.justif != VELKLIST_PUNTO) {
            max_longit = std::max(max_longit, (uint32_t)r.cadena.size());
            alguno_no_al_punto = true;
        } else {
            alguno_al_punto = true;
            uint32_t a, d;
            bool p;
            antes_despues(r.cadena, a, d, p);
            m.max_antes = std::max(m.max_antes, a);
            m.max_despues = std::max(m.max_despues, d);
            m.hay_punto = m.hay_punto || p;
            max_longit = std::max(max_longit, (uint32_t)r.cadena.size());
        }
    }
    ASERTO_TEXTO(!(alguno_al_punto && alguno_no_al_punto), "!datos.alguno_no_justif_al_punto");
    m.al_punto = alguno_al_punto && !alguno_no_al_punto;
    m.ancho = m.al_punto ? m.max_antes + (m.hay_punto ? 1 : 0) + m.max_despues : max_longit;
    return m;
}

// A row is as tall as its highest line number plus one, gaps included, taken over its cells. The
// same height is used in every partition, so the row lines up when the table is cut across.
static void altos_filas(tabla &t)
{
    for (uint32_t f = 0; f < t.total_filas; f++) {
        uint32_t h = 0;
        for (uint32_t c = 0; c < t.total_columnas; c++) {
            const celda *cel = t.busca(f, c);
            if (cel != NULL)
                h = std::max(h, (uint32_t)cel->rotulos.size());
        }
        t.alto[f] = (uint16_t)std::min<uint32_t>(h, USHRT_MAX);
    }
    // A grouping title takes no cell, so a header row that holds nothing else would have height 0
    // and the title would have no line to be printed on.
    for (const agrupacion &g : t.col_agrup)
        if ((g.tipo_agrup == AGRUP_NORMAL || g.tipo_agrup == AGRUP_PARTIBLE) && g.fila < t.total_filas &&
            t.alto[g.fila] == 0)
            t.alto[g.fila] = 1;
}

// Leaves the string at exactly ancho characters: longer text is cut on the right, and when
// centring, an odd space goes to the right. "abc" in 8 has 5 to fill, 2 before and 3 after.
static void justifica(std::string &s, uint32_t ancho, int32_t justif)
{
    if (s.size() > ancho)
        s.resize(ancho);
    const uint32_t hueco = ancho - (uint32_t)s.size();
    if (justif == VELKLIST_CENTRO) {
        s.insert(0, hueco / 2, ' ');
        s.append(hueco - hueco / 2, ' ');
    } else if (justif == VELKLIST_DERECHA) {
        s.insert(0, hueco, ' ');
    } else {
        s.append(hueco, ' ');
    }
}

// Column widths; every non-G line filled to its column's width.  False
// (after warning #2041#) when a column is too wide for the paper.
static bool ftabl_anchos_columnas(tabla &t, int32_t num_columnas, bool ensancha)
{
    // Each cell is measured once and kept with its result, because the strings can be filled only
    // after the widest cell of the column is known. The pointers hold since no cell is created
    // from here on.
    std::vector<std::vector<std::pair<celda *, medida>>> por_columna(t.total_columnas);
    for (uint32_t f = 0; f < t.total_filas; f++)
        for (uint32_t c = 0; c < t.total_columnas; c++) {
            celda *cel = t.busca(f, c);
            if (cel != NULL)
                por_columna[c].push_back({cel, mide_celda(*cel)});
        }
    for (uint32_t c = 0; c < t.total_columnas; c++) {
        uint32_t w = 0;
        for (auto &cm : por_columna[c])
            w = std::max(w, cm.second.ancho);
        // A printed column needs a separator on both sides, so a width equal to the paper can
        // never fit. One that passes here by little may still be refused by ftabl_particiones,
        // which adds the separators and the fixed columns.
        if ((int32_t)w >= num_columnas && !ensancha) {
            aviso_interno("#2041#", CIERTO);
            return false;
        }
        w = std::min<uint32_t>(w, USHRT_MAX - 1);
        t.ancho[c] = (uint16_t)w;
        for (auto &cm : por_columna[c]) {
            celda &cel = *cm.first;
            const medida &m = cm.second;
            const uint32_t bloque = m.max_antes + (m.hay_punto ? 1 : 0) + m.max_despues;
            for (uint16_t l : cel.linea) {
                rotulo &r = cel.rotulos[l];
                if (r.es_g)
                    continue;
                if (m.al_punto) {
                    uint32_t a, d;
                    bool p;
                    antes_despues(r.cadena, a, d, p);
                    // Centres the cell's block of numbers in the column and shifts each one so
                    // that the points coincide. In a column 12 wide, "123.4" and "7" form a block
                    // of 5, set in by (12 - 5) / 2 = 3. "123.4" gets 3 spaces and "7" gets 3 + 3 -
                    // 1 = 5, which puts both units digits in the same place.
                    std::string s((w - bloque) / 2 + m.max_antes - a, ' ');
                    s += r.cadena;
                    if (!p && m.hay_punto)
                        s += ' ';
                    if (s.size() < w)
                        s.append(w - s.size(), ' ');
                    r.cadena = std::move(s);
                } else {
                    justifica(r.cadena, w, r.justif == VELKLIST_PUNTO ? VELKLIST_IZQUIERDA : r.justif);
                }
            }
        }
    }
    return true;
}

static void titulos_agrupaciones(tabla &t)
{
    for (agrupacion &g : t.col_agrup) {
        if (g.tipo_agrup != AGRUP_NORMAL && g.tipo_agrup != AGRUP_PARTIBLE)
            continue;
        const uint32_t w = t.ancho_agrupacion(g) - 1;
        ASERTO_TEXTO(g.titulo_columnas.size() <= w, "strlen(titulo) <= ancho_agrupacion - 1");
        // A partible title is not filled yet: its grouping may still be split, and each part needs
        // the bare title justified to its own width. justifica_titulo does it once the plan has
        // settled the columns.
        if (g.tipo_agrup != AGRUP_NORMAL)
            continue;
        justifica(g.titulo_columnas, w, g.justif);
        g.titulo_hecho = true;
        for (uint32_t c = g.columna_inicial; c <= g.columna_final; c++) {
            const celda *cel = t.busca(g.fila, c);
            ASERTO_TEXTO(cel == NULL || cel->linea.empty(), "celda de la agrupacion vacia");
        }
    }
}

static void textos_agrupaciones(tabla &t)
{
    for (uint32_t f = 0; f < t.total_filas; f++)
        for (size_t k = 0; k < t.col_agrup.size(); k++) {
            const agrupacion &g = t.col_agrup[k];
            if (g.tipo_agrup == AGRUP_ANULADA)
                continue;
            celda *cel = t.busca(f, g.columna_inicial);
            if (cel == NULL)
                continue;
            const uint32_t w = t.ancho_agrupacion(g) - 1;
            // The first column may hold lines belonging to another grouping, or their fillers, so
            // both the index and a non-empty text are checked before filling.
            for (rotulo &r : cel->rotulos)
                if (r.hay && r.es_g && r.agrupacion == (int16_t)k && !r.cadena.empty()) {
                    ASERTO_TEXTO(r.cadena.size() <= w, "strlen(texto) <= ancho_agrupacion - 1");
                    justifica(r.cadena, w, r.justif);
                }
        }
}

// ---------------------------------------------------------------------------
// Partitions
// ---------------------------------------------------------------------------

struct plan_particion {
    uint32_t primera;    // first body column
    uint32_t num;        // body columns
};

// Plans the partitions and renders them. The paper width, the fixed width and
// columnas_vacias_tabla must be set before ftabl_particiones; agrupacion_de is filled after it,
// because planning can split groupings and append new ones to the table; construye comes last,
// once for each plan entry.
struct particiones {
    tabla &t;
    uint32_t ancho_papel;
    bool ensancha;
    // The columns repeated in each partition: header and footer columns with one separator each,
    // plus the separator that closes the line on the right.
    uint32_t ancho_fijo = 0;
    std::vector<char> columnas_vacias_tabla;   // by column
    std::vector<int32_t> agrupacion_de;        // by column: a grouping holding it, or -1

    explicit particiones(tabla &tt) : t(tt) {}

    // The grouping that starts at column c, or -1.
    int32_t empieza_en(uint32_t c) const
    {
        for (size_t k = 0; k < t.col_agrup.size(); k++)
            if (t.col_agrup[k].tipo_agrup != AGRUP_ANULADA && t.col_agrup[k].columna_inicial == c)
                return (int32_t)k;
        return -1;
    }

    // Splits grouping k at the last split point that suits the paper.
    bool ftabl_parte_agrupacion(size_t k, uint32_t ancho_llevado)
    {
        // Works on a copy because the push_back below can move the vector's elements.
        const agrupacion g = t.col_agrup[k];
        const uint32_t titulo = (uint32_t)g.titulo_columnas.size();
        int64_t recordado = -1;
        // Both parts keep at least two columns: over columns 3 to 6 the only split point is after
        // 4. A part must also be wider than the title, strictly, because its sum includes one
        // separator that the title cannot use.
        for (uint32_t i = g.columna_inicial + 1u; i + 2u <= g.columna_final; i++) {
            uint32_t primera = 0, resto = 0;
            for (uint32_t c = g.columna_inicial; c <= i; c++)
                primera += t.ancho[c] + 1u;
            if (primera <= titulo)
                continue;
            for (uint32_t c = i + 1; c <= g.columna_final; c++)
                resto += t.ancho[c] + 1u;
            // Further on the first part only grows and the rest only shrinks, so no later point
            // can do. With six columns 4 wide, a title of 5, 1 carried and paper of 20, splitting
            // after the second column carries 11 and after the third 16, but after the fourth 21,
            // so the third is chosen.
            if (resto <= titulo || ancho_llevado + primera > ancho_papel)
                break;
            recordado = i;
        }
        if (recordado < 0)
            return false;
        agrupacion resto = g;
        resto.columna_inicial = (uint16_t)(recordado + 1);
        // The first part becomes normal and is not split again. The rest stays partible with the
        // same title and is appended, so that empieza_en finds it when the plan reaches its first
        // column, where it may be split once more.
        t.col_agrup[k].tipo_agrup = AGRUP_NORMAL;
        t.col_agrup[k].columna_final = (uint16_t)recordado;
        t.col_agrup.push_back(resto);
        return true;
    }

    void justifica_titulo(agrupacion &g)
    {
        // Runs once for each grouping, since spaces already added would count as text in a second
        // justification.
        if (g.titulo_hecho)
            return;
        justifica(g.titulo_columnas, t.ancho_agrupacion(g) - 1, g.justif);
        g.titulo_hecho = true;
    }

    // The plan; false (after warning #2041#) when the table is left out.
    bool ftabl_particiones(std::vector<plan_particion> &plan)
    {
        const uint32_t fin = t.cabecera_columnas + t.columnas;
        uint32_t llevado = ancho_fijo, num = 0, primera = t.cabecera_columnas;
        uint32_t c = t.cabecera_columnas;
        // Records the columns gathered so far and starts the next partition at c, so c must
        // already stand past the last column included.
        auto cierra = [&]() {
            plan.push_back({primera, num});
            llevado = ancho_fijo;
            num = 0;
            primera = c;
        };
        while (c < fin) {
            uint32_t suma, cols;
            bool cabe;
            const int32_t k = empieza_en(c);
            if (k >= 0) {
                suma = t.ancho_agrupacion(t.col_agrup[(size_t)k]);
                cabe = llevado + suma <= ancho_papel;
                if (!cabe && t.col_agrup[(size_t)k].tipo_agrup == AGRUP_PARTIBLE &&
                    ftabl_parte_agrupacion((size_t)k, llevado)) {
                    suma = t.ancho_agrupacion(t.col_agrup[(size_t)k]);
                    cabe = llevado + suma <= ancho_papel;
                }
                // The reference is taken only after the possible split, which appends to col_agrup
                // and could have left an earlier one dangling.
                agrupacion &g = t.col_agrup[(size_t)k];
                // The title is justified only if the grouping stays in this partition. One put off
                // to the next is tried again there and may then be split, which would change its
                // width.
                if (g.tipo_agrup == AGRUP_PARTIBLE || g.tipo_agrup == AGRUP_NORMAL)
                    if (cabe || num == 0)
                        justifica_titulo(g);
                cols = g.columna_final - g.columna_inicial + 1u;
            } else if (columnas_vacias_tabla[c]) {
                // A column with no body lines is not printed on its own, so it takes no width and
                // fits anywhere, but it still counts in num to keep the partition's columns
                // contiguous.
                suma = 0;
                cols = 1;
                cabe = true;
            } else {
                suma = t.ancho[c] + 1u;
                cols = 1;
                cabe = llevado + suma <= ancho_papel;
            }
            // Columns are added while they fit. With paper of 20, 1 fixed and columns 5, 6, 7 and
            // 4 wide, the carried width goes 7, 14, then 22, so the first partition closes with
            // two columns; the second starts again from 1 and reaches 9 and 14.
            if (cabe) {
                llevado += suma;
                num += cols;
                c += cols;
            } else if (num == 0) {
                if (!ensancha) {
                    aviso_interno("#2041#", CIERTO);
                    return false;
                }
                llevado += suma;
                // Even an empty partition cannot hold this column or grouping, so it gets one to
                // itself and the paper is raised to its width. The partitions planned after it use
                // the wider paper too.
                ancho_papel = std::max(ancho_papel, llevado);
                num += cols;
                c += cols;
                cierra();
                continue;
            } else {
                // Here c does not advance: the same column is tried again in an empty partition,
                // where it either fits or is handled by the branch above, so the loop always moves
                // on.
                cierra();
                continue;
            }
            if (c >= fin)
                cierra();
        }
        ASERTO_TEXTO(!plan.empty() && plan.size() <= t.columnas, "num_particiones <= columnas");
        return true;
    }

    // --- rules at crossings ---

    bool horizontal_derecha(uint32_t e, uint32_t f) const
    {
        for (uint32_t k : t.horizontales[e])
            if (t.reglas[k].primero <= f && f < t.reglas[k].ultimo)
                return true;
        return false;
    }
    bool horizontal_izquierda(uint32_t e, uint32_t f, int64_t g) const
    {
        // g is the column printed just before f, or -1 at the start of the line. It need not be f
        // - 1, since empty columns and those of other partitions are skipped, so the rule has to
        // cover the whole stretch from g to f for the line to look continuous.
        if (f == 0 || g < 0)
            return false;
        for (uint32_t k : t.horizontales[e])
            if (t.reglas[k].primero <= (uint32_t)g && t.reglas[k].ultimo >= f)
                return true;
        return false;
    }
    bool vertical_arriba(uint32_t e, uint32_t f, int64_t d) const
    {
        if (e == 0)
            return false;
        // d is the last row printed above, or -1 for none, and then the row just before e is used.
        // Body rows can be skipped, so a vertical rule counts as coming from above only if it runs
        // from d all the way to e.
        if (d < 0)
            d = (int64_t)e - 1;
        for (uint32_t k : t.verticales[f])
            if ((int64_t)t.reglas[k].primero <= d && t.reglas[k].ultimo >= e)
                return true;
        return false;
    }
    bool vertical_abajo(uint32_t e, uint32_t f) const
    {
        if (e >= t.total_filas)
            return false;
        for (uint32_t k : t.verticales[f])
            if (t.reglas[k].primero <= e && t.reglas[k].ultimo >= e + 1)
                return true;
        return false;
    }

    // Picks the box character from the four arms that meet at boundary e and column edge f. At the
    // top left of a full frame only the right and lower arms exist, giving 218; at the top right
    // the left and lower ones, giving 191. With no horizontal arm it is a plain vertical or a
    // space.
    char ftabl_esquina(uint32_t e, uint32_t f, int64_t g, int64_t d) const
    {
        const bool dcha = horizontal_derecha(e, f);
        const bool izda = horizontal_izquierda(e, f, g);
        const bool arriba = vertical_arriba(e, f, d);
        const bool abajo = vertical_abajo(e, f);
        if (dcha) {
            if (!arriba && !abajo)
                return CAR_HORIZONTAL;
            if (arriba && !abajo)
                return izda ? '\xC1' : '\xC0';   // 193 or 192
            if (!arriba && abajo)
                return izda ? '\xC2' : '\xDA';   // 194 or 218
            return izda ? '\xC5' : '\xC3';       // 197 or 195
        }
        if (!izda)
            return (arriba || abajo) ? CAR_VERTICAL : ' ';
        if (!arriba && !abajo)
            return CAR_HORIZONTAL;
        if (arriba && !abajo)
            return '\xD9';   // 217
        if (!arriba && abajo)
            return '\xBF';   // 191
        return '\xB4';       // 180
    }

    bool vertical_cruza(uint32_t r, uint32_t c) const
    {
        for (uint32_t k : t.verticales[c]) {
            const recuadro &g = t.reglas[k];
            if ((g.primero <= r && r < g.ultimo) || (r == t.total_filas && g.ultimo >= r))
                return true;
        }
        return false;
    }

    // --- rendering ---

    struct columnas_impresas {
        std::vector<uint32_t> col;   // absolute columns, in order
        int64_t primera_cuerpo = -1; // index in col of the first body column
        uint32_t ancho = 0;          // width of the partition
    };

    columnas_impresas impresas(const plan_particion &p) const
    {
        columnas_impresas ci;
        for (uint32_t c = 0; c < t.cabecera_columnas; c++)
            ci.col.push_back(c);
        for (uint32_t c = p.primera; c < p.primera + p.num; c++) {
            // An empty column inside a grouping is kept, because the grouping's title and texts
            // were fitted to the width of all its columns.
            if (columnas_vacias_tabla[c] && agrupacion_de[c] < 0)
                continue;
            if (ci.primera_cuerpo < 0)
                ci.primera_cuerpo = (int64_t)ci.col.size();
            ci.col.push_back(c);
        }
        for (uint32_t c = t.total_columnas - t.pie_columnas; c < t.total_columnas; c++)
            ci.col.push_back(c);
        ci.ancho = 1;
        for (uint32_t c : ci.col)
            ci.ancho += t.ancho[c] + 1u;
        return ci;
    }

    std::string linea_regla(const columnas_impresas &ci, uint32_t margen, uint32_t e, int64_t d) const
    {
        std::string s(margen, ' ');
        int64_t g = -1;
        for (size_t p = 0; p < ci.col.size(); p++) {
            const uint32_t c = ci.col[p];
            char ch = ftabl_esquina(e, c, g, d);
            // In a later partition the first body column has its own boundary, not the one between
            // header columns and body. When nothing vertical shows there, the corner is taken from
            // boundary cabecera_columnas, so that the rule closing off the header columns is
            // repeated in each partition; separador does the same for text lines.
            if ((int64_t)p == ci.primera_cuerpo && (ch == CAR_HORIZONTAL || ch == ' ') &&
                (vertical_arriba(e, t.cabecera_columnas, d) || vertical_abajo(e, t.cabecera_columnas)))
                ch = ftabl_esquina(e, t.cabecera_columnas, g, d);
            s += ch;
            s.append(t.ancho[c], horizontal_derecha(e, c) ? CAR_HORIZONTAL : ' ');
            g = c;
        }
        // The right edge is taken from the table's last boundary in every partition, even when no
        // footer columns are printed before it.
        s += ftabl_esquina(e, t.total_columnas, g, d);
        return s;
    }

    char separador(uint32_t r, uint32_t c, bool primera_cuerpo) const
    {
        if (vertical_cruza(r, c))
            return CAR_VERTICAL;
        if (primera_cuerpo && vertical_cruza(r, t.cabecera_columnas))
            return CAR_VERTICAL;
        return ' ';
    }

    // The grouping of kind 0 or 1 that holds column c on header row 0, or -1.
    int32_t agrupacion_titulada(uint32_t c) const
    {
        for (size_t k = 0; k < t.col_agrup.size(); k++) {
            const agrupacion &g = t.col_agrup[k];
            if ((g.tipo_agrup == AGRUP_NORMAL || g.tipo_agrup == AGRUP_PARTIBLE) && g.fila == 0 &&
                g.columna_inicial <= c && c <= g.columna_final)
                return (int32_t)k;
        }
        return -1;
    }

    std::string linea_texto(const columnas_impresas &ci, uint32_t margen, uint32_t r, uint32_t l, int parte)
    {
        std::string s(margen, ' ');
        for (size_t p = 0; p < ci.col.size(); p++) {
            const uint32_t c = ci.col[p];
            const bool primera = (int64_t)p == ci.primera_cuerpo;
            const uint32_t w = t.ancho[c];
            // Grouping titles occupy only the first line of header row 0. The title is written
            // once, at its first column, and is wide enough to cover the others with their
            // separators, so those columns are passed over.
            if (parte == PARTE_CABECERA && r == 0 && l == 0) {
                const int32_t k = agrupacion_titulada(c);
                if (k >= 0) {
                    agrupacion &g = t.col_agrup[(size_t)k];
                    if (c == g.columna_inicial) {
                        justifica_titulo(g);
                        std::string titulo = g.titulo_columnas;
                        justifica(titulo, t.ancho_agrupacion(g) - 1, VELKLIST_IZQUIERDA);
                        s += separador(r, c, primera);
                        s += titulo;
                    }
                    continue;
                }
            }
            const celda *cel = t.busca(r, c);
            const rotulo *ro = cel != NULL && l < cel->rotulos.size() && cel->rotulos[l].hay ? &cel->rotulos[l] : NULL;
            if (ro != NULL && ro->es_g && ro->agrupacion >= 0) {
                const agrupacion &g = t.col_agrup[(size_t)ro->agrupacion];
                // A text over a grouping is also written whole from its first column, brought to
                // the grouping's present width, which a split may have reduced since the text was
                // filled.
                if (c == g.columna_inicial) {
                    std::string texto = ro->cadena;
                    justifica(texto, t.ancho_agrupacion(g) - 1, VELKLIST_IZQUIERDA);
                    s += separador(r, c, primera);
                    s += texto;
                } else {
                    const celda *c0 = t.busca(r, g.columna_inicial);
                    const bool tiene = c0 != NULL && l < c0->rotulos.size() && c0->rotulos[l].hay && c0->rotulos[l].es_g;
                    if (!tiene) {
                        s += separador(r, c, primera);
                        s.append(w, ' ');
                    }
                }
                continue;
            }
            s += separador(r, c, primera);
            if (ro != NULL && ro->cadena.size() == w)
                s += ro->cadena;
            else if (ro != NULL) {
                std::string x = ro->cadena;
                justifica(x, w, VELKLIST_IZQUIERDA);
                s += x;
            } else
                s.append(w, ' ');
        }
        s += separador(r, t.total_columnas, false);
        return s;
    }

    // Whether row r has a line in the partition's body columns.
    bool fila_con_contenido(uint32_t r, const plan_particion &p) const
    {
        // Only the partition's own body columns count, so a row whose values all lie in other
        // partitions is left out of this one, even if its header columns hold text.
        for (uint32_t c = p.primera; c < p.primera + p.num; c++) {
            const celda *cel = t.busca(r, c);
            if (cel != NULL && !cel->linea.empty())
                return true;
        }
        return false;
    }

    bool hay_horizontal(uint32_t e) const { return !t.horizontales[e].empty(); }

    void ftabl_formatea_fila(const columnas_impresas &ci, uint32_t margen, uint32_t r, int parte,
                             bool primera_del_cuerpo, int64_t &ant_fila, std::vector<std::string> &lineas,
                             bool &con_regla)
    {
        con_regla = false;
        // The first body row printed under a header draws no rule of its own: construye has
        // already ended the header with the rule at boundary cabecera_filas when there is one, and
        // two rules would stand together.
        const bool regla = hay_horizontal(r) && !(parte == PARTE_FILAS && primera_del_cuerpo && t.cabecera_filas > 0);
        if (regla) {
            lineas.push_back(linea_regla(ci, margen, r, ant_fila));
            con_regla = true;
        }
        for (uint32_t l = 0; l < t.alto[r]; l++)
            lineas.push_back(linea_texto(ci, margen, r, l, parte));
        // Passed on so that the next rule knows which row really stands above it. If rows 2 and 5
        // are printed one after the other, the rule over 5 is drawn with 2 as the row above.
        ant_fila = r;
    }

    bool construye(const plan_particion &p, std::vector<particion_t> &salida, bool &titulo_pendiente)
    {
        bool alguna = false;
        // A partition made up of empty columns is left out altogether. The return comes before
        // titulo_pendiente is cleared, so the table's title goes to the next partition that is
        // printed.
        for (uint32_t c = p.primera; c < p.primera + p.num; c++)
            if (!columnas_vacias_tabla[c])
                alguna = true;
        if (!alguna)
            return false;
        const columnas_impresas ci = impresas(p);
        uint32_t margen = 0;
        // The margin is worked out for each partition from its own width. On paper of 80, one 50
        // wide is set in 15 when centred and 30 when aligned right; one as wide as the paper gets
        // none.
        if (ci.ancho < ancho_papel) {
            if (t.justif == VELKLIST_CENTRO)
                margen = (ancho_papel - ci.ancho) / 2;
            else if (t.justif == VELKLIST_DERECHA)
                margen = ancho_papel - ci.ancho;
        }
        particion_t part;
        if (titulo_pendiente && !t.titulo.empty()) {
            for (const std::string &l : t.titulo) {
                std::vector<std::string> trozos;
                parte_titulo(l, trozos);
                part.titulo.insert(part.titulo.end(), trozos.begin(), trozos.end());
            }
        }
        titulo_pendiente = false;
        int64_t ant_fila = -1;
        bool con_regla;
        for (uint32_t r = 0; r < t.cabecera_filas; r++)
            ftabl_formatea_fila(ci, margen, r, PARTE_CABECERA, false, ant_fila, part.cabecera_tabla, con_regla);
        // The rule under the header is stored with the header lines rather than with the first
        // body row, so it goes wherever the header is repeated.
        if (t.cabecera_filas > 0 && hay_horizontal(t.cabecera_filas))
            part.cabecera_tabla.push_back(linea_regla(ci, margen, t.cabecera_filas, (int64_t)t.cabecera_filas - 1));
        bool primera_del_cuerpo = true;
        // One entry for each body row, in order. Rows skipped in this partition keep an empty
        // entry, so the index remains the body row number.
        part.filas_tabla.resize(t.filas);
        part.fila_con_regla.assign(t.filas, 0);
        for (uint32_t r = t.cabecera_filas; r < t.cabecera_filas + t.filas; r++) {
            if (!fila_con_contenido(r, p))
                continue;
            ftabl_formatea_fila(ci, margen, r, PARTE_FILAS, primera_del_cuerpo, ant_fila,
                                part.filas_tabla[r - t.cabecera_filas], con_regla);
            // Tells whether the first line of the row's block is a rule and not text.
            part.fila_con_regla[r - t.cabecera_filas] = con_regla ? 1 : 0;
            primera_del_cuerpo = false;
        }
        for (uint32_t r = t.cabecera_filas + t.filas; r < t.total_filas; r++)
            ftabl_formatea_fila(ci, margen, r, PARTE_PIE, false, ant_fila, part.pie_tabla, con_regla);
        if (hay_horizontal(t.total_filas)) {
            part.hay_cierre = true;
            part.linea_cierre = linea_regla(ci, margen, t.total_filas, ant_fila);
        }
        // Counts title, header and closing rule once, as if the partition were printed in one
        // piece.
        size_t total = part.titulo.size() + part.cabecera_tabla.size() + part.pie_tabla.size() + (part.hay_cierre ? 1 : 0);
        for (const auto &f : part.filas_tabla)
            total += f.size();
        part.total_lineas = (int32_t)std::min<size_t>(total, INT32_MAX);
        salida.push_back(std::move(part));
        return true;
    }

    // A title line word-wrapped at the working paper width.
    void parte_titulo(const std::string &texto, std::vector<std::string> &trozos) const
    {
        // The array is owned here and its strings are copied into trozos before it is destroyed.
        // The width used is the paper as the plan left it, so on widened paper the title wraps
        // later.
        array_t *a = arr_Crear(0, elem_CADENA, 0);
        flist_parte_parrafo(texto.c_str(), a, (int32_t)ancho_papel, t.justif);
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
            const char *s = arr_GetCADENA(a, i);
            trozos.push_back(s != NULL ? s : "");
        }
        arr_Destruir(a);
    }
};

}   // namespace

// ---------------------------------------------------------------------------
// Entries
// ---------------------------------------------------------------------------

int ftabl_formatea(uint32_t *indice, int32_t ancho_papel, const array_t *cadenas_sin_formato,
                   std::vector<particion_t> &tabla_formateada, BOOL redim_al_ancho_de_la_tabla,
                   int32_t *nuevo_ancho_papel)
{
    ASERTO_PUNTERO(indice);
    ASERTO_PUNTERO(cadenas_sin_formato);
    if (indice == NULL || cadenas_sin_formato == NULL)
        return 0;
    tabla t;
    // *indice is moved to the end of the section even when the table is refused, so a return of 0
    // still lets the caller go on from there.
    if (!ftabl_lee_tabla(indice, cadenas_sin_formato, t))
        return 0;
    altos_filas(t);
    const int32_t papel = ancho_papel > 0 ? ancho_papel : 1;
    if (!ftabl_anchos_columnas(t, papel, redim_al_ancho_de_la_tabla != 0))
        return 0;
    // Titles and grouping texts are fitted to the sum of their columns, so these two steps must
    // follow the column widths.
    titulos_agrupaciones(t);
    textos_agrupaciones(t);

    particiones p(t);
    p.ancho_papel = (uint32_t)papel;
    p.ensancha = redim_al_ancho_de_la_tabla != 0;
    p.ancho_fijo = 1;
    for (uint32_t c = 0; c < t.cabecera_columnas; c++)
        p.ancho_fijo += t.ancho[c] + 1u;
    for (uint32_t c = t.total_columnas - t.pie_columnas; c < t.total_columnas; c++)
        p.ancho_fijo += t.ancho[c] + 1u;
    // Equality is refused too, since it leaves no room for a body column. Header columns 30 and 40
    // wide take 1 + 31 + 41 = 73; paper of 80 then has 7 left, enough for a body column 6 wide and
    // its separator.
    if (p.ancho_fijo >= p.ancho_papel) {
        if (!p.ensancha) {
            aviso_interno("#2041#", CIERTO);
            return 0;
        }
        p.ancho_papel = p.ancho_fijo;
    }
    p.columnas_vacias_tabla.assign(t.total_columnas, 0);
    for (uint32_t c = t.cabecera_columnas; c < t.cabecera_columnas + t.columnas; c++) {
        // Only body rows are looked at: a column with nothing but a heading or a footer line
        // counts as empty and is dropped unless a grouping holds it.
        bool vacia = true;
        for (uint32_t r = t.cabecera_filas; r < t.cabecera_filas + t.filas && vacia; r++) {
            const celda *cel = t.busca(r, c);
            if (cel != NULL && !cel->linea.empty())
                vacia = false;
        }
        p.columnas_vacias_tabla[c] = vacia ? 1 : 0;
    }
    std::vector<plan_particion> plan;
    if (!p.ftabl_particiones(plan))
        return 0;
    // Filled after the plan because splitting changes where groupings end. Where two overlap, the
    // column goes to the one that comes first in col_agrup.
    p.agrupacion_de.assign(t.total_columnas, -1);
    for (size_t k = 0; k < t.col_agrup.size(); k++) {
        const agrupacion &g = t.col_agrup[k];
        if (g.tipo_agrup == AGRUP_ANULADA)
            continue;
        for (uint32_t c = g.columna_inicial; c <= g.columna_final && c < t.total_columnas; c++)
            if (p.agrupacion_de[c] < 0)
                p.agrupacion_de[c] = (int32_t)k;
    }
    bool titulo_pendiente = true;
    for (const plan_particion &pp : plan)
        p.construye(pp, tabla_formateada, titulo_pendiente);
    // The caller's value is only ever raised, so one variable passed for several tables ends up
    // with the widest.
    if (nuevo_ancho_papel != NULL && (int32_t)p.ancho_papel > *nuevo_ancho_papel)
        *nuevo_ancho_papel = (int32_t)p.ancho_papel;
    return 1;
}

BOOL ftabl_ancho_natural_cabe(uint32_t *indice, int32_t num_columnas, const array_t *cadenas_sin_formato)
{
    ASERTO_PUNTERO(indice);
    ASERTO_PUNTERO(cadenas_sin_formato);
    if (indice == NULL || cadenas_sin_formato == NULL)
        return CIERTO;
    tabla t;
    // A table that cannot be read counts as fitting, as do null arguments, so it gives no reason
    // to ask for a narrower type. *indice is moved past the records here too.
    if (!ftabl_lee_tabla(indice, cadenas_sin_formato, t))
        return CIERTO;
    altos_filas(t);
    std::vector<uint32_t> w(t.total_columnas, 0);
    for (uint32_t f = 0; f < t.total_filas; f++)
        for (uint32_t c = 0; c < t.total_columnas; c++) {
            const celda *cel = t.busca(f, c);
            if (cel != NULL)
                w[c] = std::max(w[c], mide_celda(*cel).ancho);
        }
    // The width of the whole table on one line, without partitions: columns 10, 20 and 30 wide
    // need 1 + 11 + 21 + 31 = 64. Grouping titles and texts do not count, and with num_columnas of
    // 0 or less nothing fits.
    uint64_t natural = 1;
    for (uint32_t x : w)
        natural += x + 1u;
    return natural <= (uint64_t)(num_columnas > 0 ? num_columnas : 0) ? CIERTO : FALSO;
}
