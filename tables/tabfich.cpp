// tabfich.cpp - the installed reinforcement table files.
//
// Departures:
//   - The files are written as a whole into a temporary file that then
//     replaces the old one, where the tables were written in place: a
//     failed write never leaves a half table under the name.
//   - A count of entries or diameters read is checked against what the
//     file can still hold before anything is allocated: a damaged file
//     gives the read error naming the file, never a huge allocation.
//
// Faults mended (the file is refused with the read error naming it where
// it was an assertion or a kept low byte that Ignore read on from):
//   - a count of 0 entries or diameters, a diameter index at or beyond its
//     series (list and montage tables), a one-byte field above 255, a tie
//     of fewer than 2 or more than total + 1 bars or a bar outside
//     1..total; a column table whose list of rectangular or circular
//     entries empties once entries of diameters it lost are dropped;
//   - a writer checks every entry before the first byte: a table that
//     would fail leaves the installed file as it was and the call answers
//     FALSO, where the file was written and the fault reported after;
//   - a column table read with corrections is written back at once; when
//     that write fails (a folder that cannot be written) the corrected
//     table is kept in memory after a warning, where the program stopped;
//   - a rectangular tie entry for other than 4 corner bars took a default
//     tie through the four corners of the numbering, bars the entry has
//     not got, and the file written back with it was refused on its next
//     read: such an entry is refused where it is read;
//   - a negative size was read and written back as 0, so the table read
//     again differed: a negative size is refused where it is read;
//   - the warning of a tie diameter below the minimum names the present,
//     the bar and the minimum tie diameter, where it named none;
//   - the texts 818 / 819 (reading with / without validation) and the
//     report of a tie diameter outside the table's list are two flags,
//     where one flag did both;
//   - an installed file that is missing, short or damaged when it is
//     loaded is refused with a warning naming it and the load answers NULL
//     (the caller keeps the table it had), where the read error ended the
//     program: a file listed by a pop-up may be gone or damaged when it is
//     chosen (a title that cannot be read is no title).  A test run still
//     ends on the warning, as it does on any.
//   - only the read error's own end (code 4) is turned into the refusal,
//     where every end raised while the file was read was: a replay that
//     stalled on the read error's box (end 1) went on with its session
//     closed and the program waited for input that never came.
#define MODULO_FUENTE "tabfich (ENTPIL2)"

#include "tabfich.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <unistd.h>

#include "plat_proceso.h"
#include "velkconf.h"

#include "datmater.h"
#include "estrmin.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkrest.h"
#include "velkspy.h"
#include "velkstr.h"
#include "velktxt.h"

// ---------------------------------------------------------------- names

static const char *prefijo(int clase, char tipo, int opciones)
{
    // The answer is a string literal that callers must not free, and NULL for a class without a
    // prefix. The side letter in tipo plays no part here; tabf_nombre_fichero adds it after the
    // prefix.
    const bool cim = (opciones & TAB_CIMENTACION) != 0;
    switch (clase) {
    case TABLA_LOSAS: return cim ? "LOC" : "LOS";
    case TABLA_RETI: return "RET";
    case TABLA_ABACOS: return "ABA";
    case TABLA_UNIDIR: return "UNI";
    case TABLA_PANTALLA: return (opciones & TAB_ESCALERAS) ? "ESC" : "PAN";
    case TABLA_VIGAS_INF: return cim ? "CINF" : "VINF";
    case TABLA_VIGAS_SUP: {
        // Indexed by foundation, montage and straight extension, in that order. A foundation beam
        // with montage bars and no straight extension takes sup[1][1][0], "CSCP". The text table
        // in tabf_texto_sin_tablas uses the same index order, so the two must be changed together.
        static const char *sup[2][2][2] = {{{"VSSP", "VSSR"}, {"VSCP", "VSCR"}}, {{"CSSP", "CSSR"}, {"CSCP", "CSCR"}}};
        return sup[cim][(opciones & TAB_MONTAJE) != 0][(opciones & TAB_RECTA) != 0];
    }
    case TABLA_VIGAS_ESTR: return cim ? "ESTC" : "ESTR";
    case TABLA_VIGAS_PIEL: return cim ? "PIEC" : "PIEL";
    case TABLA_PUNZ: return cim ? "PUNC" : "PUNZ";
    case TABLA_MONTAJE:
        // The footing option is tested first and wins over the stirrup-holder and foundation
        // options.
        if (opciones & TAB_ZAPATAS) return "ZAP";
        if (opciones & TAB_PORTAESTRIBOS) return cim ? "CP" : "MP";
        return cim ? "CO" : "MO";
    case TABLA_PILARES: return "AP";
    default: (void)tipo; return NULL;
    }
}

// Builds the full path from prefix, side letter, series, number and code. Slab class, tipo 'S', no
// options, numero 3, norma 5 and serie 0 give "/usr/VELK/CONFIG/LOSS0103.N05". Loading, saving and
// the search for the first table all take their names from here, so a change in the pattern makes
// the files already installed unreachable.
char *tabf_nombre_fichero(int clase, char tipo, int opciones, uint16_t numero, int32_t norma, uint16_t serie,
                          uint16_t serie_estr)
{
    ASERTO(norma > 0 && norma < 100 && numero < TAB_MAX_TABLAS);
    const char *p = prefijo(clase, tipo, opciones);
    ASERTO_PUNTERO(p);
    if (p == NULL) p = "";
    char letra[2] = {0, 0};
    if (clase == TABLA_LOSAS || clase == TABLA_RETI || clase == TABLA_ABACOS || clase == TABLA_UNIDIR) {
        ASERTO(tipo == 'I' || tipo == 'S');
        letra[0] = tipo == 'S' ? 'S' : 'I';
    } else if (clase == TABLA_PANTALLA) {
        ASERTO(tipo == 'H' || tipo == 'V');
        letra[0] = tipo == 'V' ? 'V' : 'H';
    }
    char nombre[80];
    // Series are numbered from 0 in memory and from 1 in the name, while the table number goes in
    // as it is. The remainders keep each field at two digits: serie 0 gives 01 and serie 99 would
    // give 00.
    const unsigned n = numero % 100u, s = (serie + 1u) % 100u, e = (serie_estr + 1u) % 100u;
    const int c = (int)(norma % 100);
    // A footing name holds the bar series and the number but no stirrup series, since its file has
    // no stirrup list. Serie 0 and numero 3 give ZAP0103.
    if (clase == TABLA_MONTAJE && (opciones & TAB_ZAPATAS)) {
        ASERTO(!(opciones & (TAB_CIMENTACION | TAB_PORTAESTRIBOS)));
        snprintf(nombre, sizeof nombre, "/usr/VELK/CONFIG/ZAP%02u%02u.N%02d", s, n, c);
    } else if (clase == TABLA_PILARES || clase == TABLA_MONTAJE)
        snprintf(nombre, sizeof nombre, "/usr/VELK/CONFIG/%s%02u%02u%02u.N%02d", p, s, e, n, c);
    else
        snprintf(nombre, sizeof nombre, "/usr/VELK/CONFIG/%s%s%02u%02u.N%02d", p, letra, s, n, c);
    // The name is built in a local buffer, so a copy is handed out; the callers below release it
    // with cad_libera.
    return cad_duplica(nombre);
}

// The text for a search that found no file. Some texts hold the mark #1697#, so the result has to
// pass through msg_expande_entorno before it is shown, as tabf_carga_primera does. Any tipo other
// than 'S' reads as the lower reinforcement, and for walls and stairs any tipo other than 'H' as
// the second direction.
const char *tabf_texto_sin_tablas(int clase, char tipo, int opciones)
{
    const bool cim = (opciones & TAB_CIMENTACION) != 0, sup = tipo == 'S';
    switch (clase) {
    case TABLA_PILARES: return "No hay tablas de armado definidas para pilares";
    case TABLA_LOSAS:
        return sup ? "No hay tablas de armado definidas para armado superior de losas"
                   : "No hay tablas de armado definidas para armado inferior de losas";
    case TABLA_RETI:
        return sup ? "No hay tablas de armado definidas para armado superior de forjados reticulares"
                   : "No hay tablas de armado definidas para armado inferior de forjados reticulares";
    case TABLA_UNIDIR:
        return sup ? "No hay tablas de armado definidas para armado superior de forjados unidireccionales"
                   : "No hay tablas de armado definidas para armado inferior de forjados unidireccionales";
    case TABLA_ABACOS:
        return sup ? "No hay tablas de armado definidas para armado superior de abacos"
                   : "No hay tablas de armado definidas para armado inferior de abacos";
    case TABLA_VIGAS_INF:
        return cim ? "No hay tablas de armado definidas para armado inferior de vigas en cimentacion"
                   : "No hay tablas de armado definidas para armado inferior de vigas";
    case TABLA_VIGAS_SUP: {
        const bool mont = (opciones & TAB_MONTAJE) != 0, recta = (opciones & TAB_RECTA) != 0;
        // Same index order as the prefixes of upper beam tables: foundation, montage, straight
        // extension.
        static const char *t[2][2][2] = {
            {{"No hay tablas de armado definidas para armado superior con patilla para vigas sin armadura de montaje",
              "No hay tablas de armado definidas para armado superior en prolongacion recta para vigas sin armadura de montaje"},
             {"No hay tablas de armado definidas para armado superior con patilla para vigas con armadura de montaje",
              "No hay tablas de armado definidas para armado superior en prolongacion recta para vigas con armadura de montaje"}},
            {{"No hay tablas de armado definidas para armado superior con patilla para vigas sin armadura de montaje (#1697#)",
              "No hay tablas de armado definidas para armado superior en prolongacion recta para vigas sin armadura de montaje (#1697#)"},
             {"No hay tablas de armado definidas para armado superior con patilla para vigas con armadura de montaje (#1697#)",
              "No hay tablas de armado definidas para armado superior en prolongacion recta para vigas con armadura de montaje (#1697#)"}}};
        return t[cim][mont][recta];
    }
    case TABLA_VIGAS_ESTR:
        return cim ? "No hay tablas de armado definidas para estribos de vigas en cimentacion"
                   : "No hay tablas de armado definidas para estribos de vigas";
    case TABLA_VIGAS_PIEL:
        return cim ? "No hay tablas de armado definidas para armadura de piel en cimentacion"
                   : "No hay tablas de armado definidas para armadura de piel";
    case TABLA_PUNZ:
        return cim ? "No hay tablas de armado definidas para armadura de punzonamiento de cimentacion"
                   : "No hay tablas de armado definidas para armadura de punzonamiento";
    case TABLA_MONTAJE:
        if (opciones & TAB_ZAPATAS) return "No hay tablas de armado definidas para zapatas";
        if (opciones & TAB_PORTAESTRIBOS)
            return cim ? "No hay tablas de armado definidas para armadura porta-estribos (#1697#)"
                       : "No hay tablas de armado definidas para armadura porta-estribos";
        return cim ? "No hay tablas de armado definidas para montaje (#1697#)"
                   : "No hay tablas de armado definidas para montaje";
    case TABLA_PANTALLA:
        if (opciones & TAB_ESCALERAS)
            return tipo == 'H' ? "No hay tablas de armado definidas para armado longitudinal de escaleras."
                               : "No hay tablas de armado definidas para armado transversal de escaleras.";
        return tipo == 'H' ? "No hay tablas de armado definidas para armado horizontal de pantallas."
                           : "No hay tablas de armado definidas para armado vertical de pantallas.";
    default: return "No hay tablas de armado definidas";
    }
}

// Texts for a diameter outside the table. Unlike those of tabf_texto_sin_tablas they carry no
// #1697# mark; diametro_incorrecto appends the foundation suffix where it is due. Classes without
// a text of their own fall to the general one at the end.
const char *tabf_texto_diametro(int clase, char tipo, int opciones)
{
    const bool cim = (opciones & TAB_CIMENTACION) != 0, sup = tipo == 'S';
    switch (clase) {
    case TABLA_LOSAS:
        if (cim)
            return sup ? "Diametro incorrecto en la tabla de armado superior de losas de cimentacion"
                       : "Diametro incorrecto en la tabla de armado inferior de losas de cimentacion";
        return sup ? "Diametro incorrecto en la tabla de armado superior de losas"
                   : "Diametro incorrecto en la tabla de armado inferior de losas";
    case TABLA_RETI:
        return sup ? "Diametro incorrecto en la tabla de armado superior de forjados reticulares"
                   : "Diametro incorrecto en la tabla de armado inferior de forjados reticulares";
    case TABLA_ABACOS:
        return sup ? "Diametro incorrecto en la tabla de armado superior de abacos"
                   : "Diametro incorrecto en la tabla de armado inferior de abacos";
    case TABLA_UNIDIR:
        return sup ? "Diametro incorrecto en la tabla de armado superior de forjados unidireccionales"
                   : "Diametro incorrecto en la tabla de armado inferior de forjados unidireccionales";
    case TABLA_VIGAS_INF: return "Diametro incorrecto en la tabla de armado inferior de vigas";
    case TABLA_VIGAS_SUP: {
        const bool mont = (opciones & TAB_MONTAJE) != 0, recta = (opciones & TAB_RECTA) != 0;
        if (mont)
            return recta ? "Diametro incorrecto en la tabla de armado superior en prolongacion recta para vigas con armadura de montaje"
                         : "Diametro incorrecto en la tabla de armado superior con patilla para vigas con armadura de montaje";
        return recta ? "Diametro incorrecto en la tabla de armado superior en prolongacion recta para vigas sin armadura de montaje"
                     : "Diametro incorrecto en la tabla de armado superior con patilla para vigas sin armadura de montaje";
    }
    case TABLA_VIGAS_ESTR:
        return cim ? "Diametro incorrecto en la tabla de estribos de vigas en cimentacion"
                   : "Diametro incorrecto en la tabla de estribos de vigas";
    case TABLA_MONTAJE:
        if (opciones & TAB_ZAPATAS) return "Diametro incorrecto en la tabla de zapatas";
        return (opciones & TAB_PORTAESTRIBOS) ? "Diametro incorrecto en la tabla de armadura porta-estribos"
                                              : "Diametro incorrecto en la tabla de armado de montaje";
    default: return "Diametro incorrecto en la tabla";
    }
}

// ---------------------------------------------------------------- checks

// The internal error of a diameter outside the table, with the foundation
// suffix for beam and montage tables.
static void diametro_incorrecto(const tabla_armado_t *t)
{
    // Wall and stair tables have no text in tabf_texto_diametro, so the message names the table by
    // its title instead.
    if (t->clase == TABLA_PANTALLA)
        aviso_interno_y_salir(4, "Diametro incorrecto en la tabla: '%s'", FALSO, t->nombre != NULL ? t->nombre : "");
    const char *texto = tabf_texto_diametro(t->clase, t->tipo, t->opciones);
    // Slab and stirrup texts already say that they are for foundations, so they stay out of this
    // list; adding them would state it twice.
    const bool con_sufijo = (t->opciones & TAB_CIMENTACION) &&
                            (t->clase == TABLA_VIGAS_INF || t->clase == TABLA_VIGAS_SUP || t->clase == TABLA_MONTAJE);
    if (!con_sufijo) {
        error_interno(texto, MODULO_FUENTE, __LINE__);
        return;
    }
    // The expanded suffix is owned here and released once copied into completo. When the expansion
    // gives nothing, the parentheses stay empty.
    char *sufijo = msg_expande_entorno("#1697#");
    char completo[512];
    snprintf(completo, sizeof completo, "%s (%s)", texto, sufijo != NULL ? sufijo : "");
    if (sufijo != NULL) cad_libera(sufijo);
    error_interno(completo, MODULO_FUENTE, __LINE__);
}

// A group of 0 bars needs no diameter, so its index is not looked at. The test in
// tabf_entradas_validas is stricter and wants that index to be 0.
static bool usa(const tabla_armado_t *t, unsigned n, unsigned ind) { return n == 0 || tab_en_diametros(t, ind); }
// The same for groups given by a spacing: cada 0 means that the group is absent.
static bool usa_cada(const tabla_armado_t *t, tab_cada_t g) { return g.cada == 0 || tab_en_diametros(t, g.indDiam); }

// Checks entries in place, with assertions for their shape and an internal error for a diameter
// missing from the table's own list. tabf_lee_texto runs it after reading and tabf_graba_texto
// after writing. tabf_entradas_validas tests much the same rules but answers instead of reporting,
// so a new rule belongs in both.
void tabf_comprueba_entradas(const tabla_armado_t *t)
{
    for (uint16_t i = 0; i < t->numEntradas && t->lista.v != NULL; i++) {
        bool bien = true;
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: {
            const tab_ent_losas_t *e = &t->lista.losas[i];
            ASERTO(e->cantoMin <= e->cantoMax);
            // A wall entry needs both groups. A slab entry may lack its base, but then it needs
            // the additional group, so that no entry is left without reinforcement.
            if (t->clase == TABLA_PANTALLA) ASERTO(e->base.cada != 0 && e->ref.cada != 0);
            else {
                if (e->base.cada == 0) ASERTO(e->base.indDiam == 0 && e->ref.cada != 0);
                if (e->ref.cada == 0) ASERTO(e->ref.indDiam == 0);
            }
            bien = usa_cada(t, e->base) && usa_cada(t, e->ref);
            break;
        }
        case TABLA_RETI:
        case TABLA_UNIDIR: {
            const tab_ent_reti_t *e = &t->lista.reti[i];
            ASERTO(e->cantoMin <= e->cantoMax);
            // The two classes differ in the group they cannot do without: ref1 for waffle slabs,
            // whose base may be empty, and base for one-way slabs. In the latter ref2 may appear
            // only when ref1 does.
            if (t->clase == TABLA_RETI) ASERTO(e->ref1.numBarras != 0);
            else {
                ASERTO(e->base.numBarras != 0);
                if (e->ref1.numBarras == 0) ASERTO(e->ref2.numBarras == 0);
            }
            bien = usa(t, e->base.numBarras, e->base.indDiam) && usa(t, e->ref1.numBarras, e->ref1.indDiam) &&
                   usa(t, e->ref2.numBarras, e->ref2.indDiam);
            break;
        }
        case TABLA_ABACOS: {
            const tab_ent_abacos_t *e = &t->lista.abacos[i];
            ASERTO(e->base.numBarras != 0 && e->cantoMin <= e->cantoMax);
            bien = usa(t, e->base.numBarras, e->base.indDiam);
            break;
        }
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP: {
            const tab_ent_vigas_t *e = &t->lista.vigas[i];
            ASERTO(e->base.numBarras != 0 && e->anchoMin <= e->anchoMax && e->cantoMin <= e->cantoMax);
            // The additional groups fill up in order: a second one without a first is not a valid
            // entry.
            if (e->ref1.numBarras == 0) ASERTO(e->ref2.numBarras == 0);
            bien = usa(t, e->base.numBarras, e->base.indDiam) && usa(t, e->ref1.numBarras, e->ref1.indDiam) &&
                   usa(t, e->ref2.numBarras, e->ref2.indDiam);
            break;
        }
        case TABLA_VIGAS_ESTR: {
            const tab_ent_estr_t *e = &t->lista.estr[i];
            ASERTO(e->anchoMin <= e->anchoMax && e->cantoMin <= e->cantoMax);
            bien = tab_en_diametros(t, e->indDiam) != FALSO;
            break;
        }
        case TABLA_MONTAJE: {
            const tab_ent_mon_t *e = &t->lista.mon[i];
            ASERTO(e->anchoMin <= e->anchoMax);
            bien = tab_en_diametros(t, e->barras.indDiam) != FALSO;
            break;
        }
        default: break;
        }
        // One report is enough: the check stops at the first entry with a foreign diameter.
        if (!bien) {
            diametro_incorrecto(t);
            return;
        }
    }
}

static bool vacio_b(tab_barras_t g) { return g.numBarras == 0; }

// Answers whether the table can be written and read again, without reporting anything. The writers
// call it before opening a file. Its limits therefore have to be at least as strict as the
// refusals of the reading functions below.
BOOL tabf_entradas_validas(const tabla_armado_t *t)
{
    if (t == NULL) return FALSO;
    // Column and montage tables keep their bars in diamPil, the others in diametros; the empty
    // test must look at the one in use.
    const bool pil = t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE;
    if (pil ? t->diamPil.numDiams == 0 : t->diametros.numDiams == 0) return FALSO;
    // These two classes hold a diameter list and no entries, so there is nothing further to check.
    if (t->clase == TABLA_VIGAS_PIEL || t->clase == TABLA_PUNZ) return CIERTO;
    if (t->clase == TABLA_PILARES) {
        const auto &p = t->pil;
        // All four lists must have entries, because cuenta_ln refuses a count of 0 when the file
        // is read again.
        if (p.numEntradasR == 0 || p.numEntradasEstrR == 0 || p.numEntradasC == 0 || p.numEntradasEstrC == 0)
            return FALSO;
        for (uint16_t i = 0; i < p.numEntradasR; i++) {
            const tab_ent_pil_r_t *e = &p.listaR[i];
            // A rectangular column has exactly four corner bars, and the bars of its faces come in
            // even numbers. A face of 3 bars fails here.
            if (e->esq.numBarras != 4 || e->caraX.numBarras % 2 || e->caraY.numBarras % 2) return FALSO;
            if (!tab_en_diametros(t, e->esq.indDiam)) return FALSO;
            for (tab_barras_t g : {e->caraX, e->caraY})
                if (g.numBarras > 0 ? !tab_en_diametros(t, g.indDiam) : g.indDiam != 0) return FALSO;
        }
        for (uint16_t i = 0; i < p.numEntradasEstrR; i++) {
            // Worked on as a copy, because the table is const and tab_comprueba_estr_r takes an
            // entry that it may change.
            tab_estr_pil_r_t e = p.listaEstrR[i];
            // Bars are numbered through the whole section and each number is stored in one byte,
            // hence the limit of 255. An entry of 4 corner bars, 6 on X and 6 on Y has 16. The sum
            // is unsigned, so 4 + 200 + 100 gives 304 and is refused instead of wrapping to 48.
            const unsigned n = (unsigned)e.numBarrasEsq + e.numBarrasX + e.numBarrasY;
            if (n == 0 || n > 255) return FALSO;
            if (e.disp_cercos.numCercos > 0 && !tab_comprueba_estr_r(&e, NULL)) return FALSO;
        }
        // Circular columns need at least 6 bars.
        for (uint16_t i = 0; i < p.numEntradasC; i++)
            if (p.listaC[i].barras.numBarras < 6 || !tab_en_diametros(t, p.listaC[i].barras.indDiam)) return FALSO;
        return CIERTO;
    }
    if (t->numEntradas == 0 || t->lista.v == NULL) return FALSO;
    // An empty group must hold index 0; a group with bars must name a diameter of the table.
    auto en_b = [&](tab_barras_t g) { return g.numBarras == 0 ? g.indDiam == 0 : tab_en_diametros(t, g.indDiam) != FALSO; };
    // For spaced groups an absent one may hold index 0 or 255; both are accepted as they stand.
    // Any other index with cada 0 makes the table invalid.
    auto en_c = [&](tab_cada_t g) { return g.cada == 0 ? (g.indDiam == 0 || g.indDiam == 255) : tab_en_diametros(t, g.indDiam) != FALSO; };
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        bool bien = true;
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: {
            const tab_ent_losas_t *e = &t->lista.losas[i];
            bien = e->cantoMin <= e->cantoMax && en_c(e->base) && en_c(e->ref);
            if (t->clase == TABLA_PANTALLA) bien = bien && e->base.cada != 0 && e->ref.cada != 0;
            else if (e->base.cada == 0) bien = bien && e->ref.cada != 0;
            break;
        }
        case TABLA_RETI:
        case TABLA_UNIDIR: {
            const tab_ent_reti_t *e = &t->lista.reti[i];
            bien = e->cantoMin <= e->cantoMax && en_b(e->base) && en_b(e->ref1) && en_b(e->ref2);
            // Waffle slabs may leave base empty but not ref1; one-way slabs need base, and may
            // hold ref2 only together with ref1.
            if (t->clase == TABLA_RETI) bien = bien && !vacio_b(e->ref1);
            else bien = bien && !vacio_b(e->base) && (!vacio_b(e->ref1) || vacio_b(e->ref2));
            break;
        }
        case TABLA_ABACOS: {
            const tab_ent_abacos_t *e = &t->lista.abacos[i];
            bien = e->cantoMin <= e->cantoMax && !vacio_b(e->base) && en_b(e->base);
            break;
        }
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP: {
            const tab_ent_vigas_t *e = &t->lista.vigas[i];
            // Ranges may have equal ends, the case of an entry for a single width or depth, but
            // not crossed ones.
            bien = e->anchoMin <= e->anchoMax && e->cantoMin <= e->cantoMax && !vacio_b(e->base) && en_b(e->base) &&
                   en_b(e->ref1) && en_b(e->ref2) && (!vacio_b(e->ref1) || vacio_b(e->ref2));
            break;
        }
        case TABLA_VIGAS_ESTR: {
            const tab_ent_estr_t *e = &t->lista.estr[i];
            bien = e->anchoMin <= e->anchoMax && e->cantoMin <= e->cantoMax && tab_en_diametros(t, e->indDiam);
            break;
        }
        case TABLA_MONTAJE: {
            const tab_ent_mon_t *e = &t->lista.mon[i];
            bien = e->anchoMin <= e->anchoMax && tab_en_diametros(t, e->barras.indDiam);
            break;
        }
        default: break;
        }
        if (!bien) return FALSO;
    }
    return CIERTO;
}

// Removes entry i of a list of n entries of tam bytes.
static void quita(void *lista, uint16_t *n, uint16_t i, size_t tam)
{
    char *p = (char *)lista;
    // The entries behind the gap move down one place: with 5 entries and i = 1, three are moved.
    // Removing the last moves 0 bytes. i must be below the count, or the subtraction goes negative
    // and turns into a huge size. The storage is not shrunk. Nothing owned by the entry is
    // released, so this must not be used as it is on tie entries, which hold their own arrays.
    memmove(p + i * tam, p + (i + 1) * tam, (size_t)(*n - i - 1) * tam);
    (*n)--;
}

// Brings a column table into line with the bar and stirrup series, and answers CIERTO when a
// correction was made that the caller should save. Diameters are settled first and entries
// afterwards, since entries are judged by the diameters that remain. Without validando only
// indices outside the bar series are dropped. fichero may be NULL; it serves to raise the read
// error when a list ends up empty.
BOOL tabf_valida_pilares(tabla_armado_t *t, const serie_diametros_t *barras, const serie_diametros_t *estribos,
                         BOOL validando, BOOL informar_estribos, FILE *fichero)
{
    BOOL corregida = FALSO;
    tab_diametros_pil_t *d = &t->diamPil;
    // No increment in the loop head: after quita the next diameter stands at the same i, and
    // stepping on would skip it.
    for (uint16_t i = 0; i < d->numDiams;) {
        tab_diam_pil_t *di = &d->diam[i];
        // Without a bar series no index counts as valid, so barras is not read further down when
        // it is NULL.
        const bool en_serie = barras != NULL && di->indDiam < barras->numDiams;
        if (!en_serie || !tab_en_estribos(t, di->indDiamMinEstr)) {
            // An index outside the bar series is reported in any case, a stirrup diameter missing
            // from the table's list only when the caller asks. The second case drops nothing: the
            // diameter goes on to the checks below.
            if (!en_serie || informar_estribos) tab_error(validando ? "#818#" : "#819#");
            if (!en_serie) {
                quita(d->diam, &d->numDiams, i, sizeof(tab_diam_pil_t));
                corregida = CIERTO;
                continue;
            }
        }
        const diametro_t *m = &barras->diam[di->indDiam];
        // Without validation a diameter that exists in the series is accepted with the spacing and
        // stirrup it has.
        if (!validando) {
            i++;
            continue;
        }
        // Besides dropping diameters not meant for columns, this ensures that datosPil can be read
        // just below.
        if (!m->utilizable_en_pilares || m->datosPil == NULL) {
            quita(d->diam, &d->numDiams, i, sizeof(tab_diam_pil_t));
            corregida = CIERTO;
            continue;
        }
        // The series holds the spacing in cm, the table in metres: 15 becomes 0.15.
        const double sep = m->datosPil->sep_max_cm / 100.0;
        // The margin of 0.0001 m keeps rounding in the division by 100 from counting as an excess.
        // With a limit of 0.15, a table value of 0.15 stays, while 0.20 is warned of and lowered
        // to 0.15.
        if (di->sepMaxEstr > sep + 0.0001) {
            tab_aviso("#820#", m->nombre != NULL ? m->nombre : "");
            di->sepMaxEstr = sep;
            corregida = CIERTO;
        }
        {
            const uint16_t minimo = dtmin_GetEstrMin(barras, d->serieEstr, di->indDiam, FALSO);
            if (di->indDiamMinEstr < minimo) {
                // Warned before the assignment below, because the message names the stirrup
                // diameter being replaced.
                tab_aviso("#1594#", tab_nombre_diametro(estribos, di->indDiamMinEstr), m->nombre != NULL ? m->nombre : "",
                          tab_nombre_diametro(estribos, minimo));
                di->indDiamMinEstr = minimo;
                // The raised minimum must also be in the table's stirrup list, or the next load
                // would find a diameter pointing outside it. With stirrups 0 and 1 listed and a
                // minimum of 2, the list grows to three.
                if (!tab_en_estribos(t, minimo)) {
                    d->indDiamEstr = (uint16_t *)mem_realloc(d->indDiamEstr, (d->numDiamsEstr + 1u) * sizeof(uint16_t));
                    d->indDiamEstr[d->numDiamsEstr++] = minimo;
                }
                corregida = CIERTO;
            }
        }
        ASERTO(di->sepMaxEstr > 0);
        i++;
    }
    // Entries whose diameter left the table are dropped.
    auto en = [&](tab_barras_t g, bool puede_faltar) {
        // Corner bars and the bars of circular columns cannot be missing. A face may have none,
        // provided its index is 0.
        if (g.numBarras == 0) return puede_faltar && g.indDiam == 0;
        return tab_en_diametros(t, g.indDiam) != FALSO;
    };
    // As with the diameters, i advances only when the entry stays.
    for (uint16_t i = 0; i < t->pil.numEntradasR;) {
        const tab_ent_pil_r_t *e = &t->pil.listaR[i];
        // These shapes are asserted, not corrected: the loop removes entries for their diameters
        // alone.
        ASERTO(e->esq.numBarras == 4 && e->caraX.numBarras % 2 == 0 && e->caraY.numBarras % 2 == 0);
        if (!en(e->esq, false) || !en(e->caraX, true) || !en(e->caraY, true))
            quita(t->pil.listaR, &t->pil.numEntradasR, i, sizeof(tab_ent_pil_r_t));
        else
            i++;
    }
    // Tie entries name bars by position and not by diameter, so the diameters lost above do not
    // touch them. The check may correct an entry and mark the table as corrected; an entry it
    // rejects is an internal error.
    for (uint16_t i = 0; i < t->pil.numEntradasEstrR; i++)
        if (!tab_comprueba_estr_r(&t->pil.listaEstrR[i], &corregida))
            error_interno("Estribos incorrectos en la tabla de armado de pilares", MODULO_FUENTE, __LINE__);
    for (uint16_t i = 0; i < t->pil.numEntradasC;) {
        const tab_ent_pil_c_t *e = &t->pil.listaC[i];
        ASERTO(e->barras.numBarras >= 6);
        if (!en(e->barras, false))
            quita(t->pil.listaC, &t->pil.numEntradasC, i, sizeof(tab_ent_pil_c_t));
        else
            i++;
    }
    // Ties of circular columns may likewise be corrected in place, which marks the table for
    // saving.
    for (uint16_t i = 0; i < t->pil.numEntradasEstrC; i++) tab_comprueba_estr_c(&t->pil.listaEstrC[i], &corregida);
    // A table left without entries of one shape cannot be designed with.
    if (fichero != NULL && (t->pil.numEntradasR == 0 || t->pil.numEntradasC == 0)) vio_error_lectura(fichero);
    return corregida;
}

// ---------------------------------------------------------------- text form

// A line of the text form, ended CR LF.
static void linea(FILE *f, const char *formato, ...)
{
    char texto[4096];
    va_list ap;
    va_start(ap, formato);
    int n = vsnprintf(texto, sizeof texto, formato, ap);
    va_end(ap);
    if (n < 0) return;
    // Only a newline at the very end becomes CR LF. Text without one leaves the line open, and
    // that is how a line of ties is put together from several calls.
    size_t l = strlen(texto);
    if (l > 0 && texto[l - 1] == '\n') {
        texto[l - 1] = '\0';
        fputs(texto, f);
        fputs("\r\n", f);
    } else {
        fputs(texto, f);
    }
}

// Rounds to the nearest whole unit, with negative values going to 0 and large ones to UINT_MAX so
// that the conversion stays defined. Plain truncation would lose a unit on each save: 0.29 * 100
// is 28.999999999999996 in binary and would be written as 28, whereas adding 0.5 before floor
// gives 29.
static unsigned redondea(double v, double factor)
{
    double r = std::floor(v * factor + 0.5);
    if (r < 0) r = 0;
    if (r > UINT_MAX) r = UINT_MAX;
    return (unsigned)r;
}

// A count of n items of at least minimo bytes each must fit in what the file
// still holds.
static void exige(FILE *f, unsigned n, unsigned minimo) { rest_exige(f, (uint64_t)n * minimo); }

// For fields stored in one byte. Taking the low byte of 260 would give 4, a plausible but false
// value, so anything above 255 is a read error.
static uint8_t byte_de(FILE *f)
{
    const uint16_t v = txt_lee_ushort(f);
    if (v > 255) vio_error_lectura(f);
    return (uint8_t)v;
}
// A count read with end of line: at least 1.
static uint16_t cuenta_ln(FILE *f)
{
    // The writer puts "; Numero de ..." behind each count, so the read has to leave the rest of
    // the line behind as well as the number.
    const uint16_t n = txt_lee_ushort_ln(f);
    if (n == 0) vio_error_lectura(f);
    return n;
}
// Valid indices run from 0 to numDiams - 1: a series of 8 diameters refuses 8. With s NULL nothing
// is checked, as column tables need, because tabf_valida_pilares drops their foreign indices
// later.
static uint16_t indice_ln(FILE *f, const serie_diametros_t *s)
{
    const uint16_t v = txt_lee_ushort_ln(f);
    if (s != NULL && v >= s->numDiams) vio_error_lectura(f);
    return v;
}

// Thicknesses are stored in millimetres and capped at 9.999 m: 300 gives 0.3, and both 9999 and
// 12000 give 9.999. The cap is written back as 9999, so reading and writing again changes nothing
// more.
static double mm_limitado(int v) { return v > 9999 ? 9.999 : v / 1000.0; }

// A size of the file: never negative (the writer has no sign for it).
static int medida(FILE *f)
{
    const int v = txt_lee_int(f);
    if (v < 0) vio_error_lectura(f);
    return v;
}
// For the last size of a line; using medida there would leave the reader in front of the line end.
static int medida_ln(FILE *f)
{
    const int v = txt_lee_int_ln(f);
    if (v < 0) vio_error_lectura(f);
    return v;
}

// The list of the classes with a single series, in the form graba_diametros writes: the count,
// then one index on each line.
static void lee_diametros(FILE *f, tabla_armado_t *t, const serie_diametros_t *barras)
{
    uint16_t n = cuenta_ln(f);
    // Two bytes is the least an index line can take, one digit and a line end, so a count of 500
    // needs 1000 bytes still to come.
    exige(f, n, 2);
    t->diametros.numDiams = n;
    t->diametros.indDiam = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
    for (uint16_t i = 0; i < n; i++) t->diametros.indDiam[i] = indice_ln(f, barras);
}

// Montage and stirrup-holder tables (barras, estribos given) have their
// indices checked against the series here; column tables are corrected by
// tabf_valida_pilares.  Footings hold the bar list alone.
static void lee_diametros_pil(FILE *f, tabla_armado_t *t, const serie_diametros_t *barras,
                              const serie_diametros_t *estribos)
{
    tab_diametros_pil_t *d = &t->diamPil;
    uint16_t n;
    // Only indDiam is filled for footings; the stirrup index and spacing stay at the zeros of
    // mem_calloc.
    if (t->clase == TABLA_MONTAJE && (t->opciones & TAB_ZAPATAS)) {
        n = cuenta_ln(f);
        exige(f, n, 2);
        d->numDiams = n;
        d->diam = (tab_diam_pil_t *)mem_calloc(n, sizeof(tab_diam_pil_t));
        for (uint16_t i = 0; i < n; i++) d->diam[i].indDiam = indice_ln(f, barras);
        return;
    }
    // Stirrups come before bars, the order in which graba_diametros writes them.
    n = cuenta_ln(f);
    exige(f, n, 2);
    d->numDiamsEstr = n;
    d->indDiamEstr = (uint16_t *)mem_calloc(n, sizeof(uint16_t));
    for (uint16_t i = 0; i < n; i++) d->indDiamEstr[i] = indice_ln(f, estribos);
    n = cuenta_ln(f);
    // Three numbers of one digit, two separators and a line end make 6 bytes.
    exige(f, n, 6);
    d->numDiams = n;
    d->diam = n > 0 ? (tab_diam_pil_t *)mem_calloc(n, sizeof(tab_diam_pil_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        d->diam[i].indDiam = txt_lee_ushort(f);
        // indice_ln cannot serve here, because two more numbers follow on the same line.
        if (barras != NULL && d->diam[i].indDiam >= barras->numDiams) vio_error_lectura(f);
        d->diam[i].indDiamMinEstr = txt_lee_ushort(f);
        // The spacing is in whole centimetres in the file: 15 is read as 0.15 m.
        d->diam[i].sepMaxEstr = txt_lee_ushort_ln(f) / 100.0;
    }
}

// Reads the number of ties, then for each its number of bars and the bars themselves. total is the
// number of bars in the section, the highest bar a tie may name. The tie data always end their
// line, so the caller reads the fields before them without finishing it.
static void lee_cercos_texto(FILE *f, disp_cercos_t *d, unsigned total)
{
    // Bar numbers are stored in one byte, so a section with more than 255 bars could not be
    // described.
    if (total > 255) vio_error_lectura(f);
    d->numCercos = byte_de(f);
    // The zeroed array matters when the read stops half way: ties not yet reached hold no bars and
    // a NULL pointer, not stray values.
    d->cerco = d->numCercos > 0 ? (tab_cerco_t *)mem_calloc(d->numCercos, sizeof(tab_cerco_t)) : NULL;
    for (uint8_t c = 0; c < d->numCercos; c++) {
        uint8_t n = byte_de(f);
        // With 8 bars in the section a tie may list from 2 to 9.
        if (n < 2 || n > total + 1) vio_error_lectura(f);
        d->cerco[c].numBarras = n;
        d->cerco[c].barra = (uint8_t *)mem_calloc(n, 1);
        for (uint8_t b = 0; b < n; b++) {
            d->cerco[c].barra[b] = byte_de(f);
            // Bars are numbered from 1, so 0 is refused along with anything above total.
            if (d->cerco[c].barra[b] < 1 || d->cerco[c].barra[b] > total) vio_error_lectura(f);
        }
    }
    // The number of values varies, so no fixed read can be the one that ends the line; it is
    // skipped to its end here.
    txt_salta_linea(f);
}

// Counterpart of lee_cercos_texto. Two ties, one through bars 1 to 4 and one through 5 and 7, give
// "2, 4 1 2 3 4, 2 5 7". A layout without ties gives just "0".
static void graba_cercos_texto(FILE *f, const disp_cercos_t *d)
{
    linea(f, "%hu", (unsigned short)d->numCercos);
    for (uint8_t c = 0; c < d->numCercos; c++) {
        linea(f, ", %hu", (unsigned short)d->cerco[c].numBarras);
        for (uint8_t b = 0; b < d->cerco[c].numBarras; b++) linea(f, " %hu", (unsigned short)d->cerco[c].barra[b]);
    }
    linea(f, "\n");
}

// Reads four lists, each behind its count: rectangular entries, their ties, circular entries,
// their ties. tabf_graba_texto writes the same order. Ranges and diameters are not judged here;
// tabf_valida_pilares does that with the diameters once everything is read.
static void lee_pilares(FILE *f, tabla_armado_t *t)
{
    auto &p = t->pil;
    uint16_t n = cuenta_ln(f);
    // Ten numbers on a line with a separator or line end behind each: at least 20 bytes.
    exige(f, n, 20);
    p.numEntradasR = n;
    p.listaR = (tab_ent_pil_r_t *)mem_calloc(n, sizeof(tab_ent_pil_r_t));
    for (uint16_t i = 0; i < n; i++) {
        tab_ent_pil_r_t *e = &p.listaR[i];
        // The comma operator fixes the order of the two reads. As arguments of one call they could
        // run in either order and swap count and diameter.
        e->esq.numBarras = byte_de(f), e->esq.indDiam = byte_de(f);
        e->caraX.numBarras = byte_de(f), e->caraX.indDiam = byte_de(f);
        e->caraY.numBarras = byte_de(f), e->caraY.indDiam = byte_de(f);
        e->dimXMin = medida(f) / 100.0;
        e->dimXMax = medida(f) / 100.0;
        e->dimYMin = medida(f) / 100.0;
        // Sizes are whole centimetres in the file and metres in memory: 30 gives 0.3. This last
        // one also ends the line.
        e->dimYMax = medida_ln(f) / 100.0;
    }
    n = cuenta_ln(f);
    // Three bar counts, four sizes and the number of ties: eight numbers, at least 16 bytes.
    exige(f, n, 16);
    p.numEntradasEstrR = n;
    p.listaEstrR = n > 0 ? (tab_estr_pil_r_t *)mem_calloc(n, sizeof(tab_estr_pil_r_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        tab_estr_pil_r_t *e = &p.listaEstrR[i];
        e->numBarrasEsq = byte_de(f), e->numBarrasX = byte_de(f), e->numBarrasY = byte_de(f);
        if (e->numBarrasEsq != 4) vio_error_lectura(f);   // the ties' numbering has four corners
        e->dimXMin = medida(f) / 100.0;
        e->dimXMax = medida(f) / 100.0;
        e->dimYMin = medida(f) / 100.0;
        // Read without ending the line, since the ties follow on it.
        e->dimYMax = medida(f) / 100.0;
        // Added as unsigned, so the sum can pass 255 and be refused in lee_cercos_texto.
        lee_cercos_texto(f, &e->disp_cercos, (unsigned)e->numBarrasEsq + e->numBarrasX + e->numBarrasY);
    }
    n = cuenta_ln(f);
    exige(f, n, 10);
    p.numEntradasC = n;
    p.listaC = n > 0 ? (tab_ent_pil_c_t *)mem_calloc(n, sizeof(tab_ent_pil_c_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        tab_ent_pil_c_t *e = &p.listaC[i];
        e->barras.numBarras = byte_de(f), e->barras.indDiam = byte_de(f);
        e->diametroMin = medida(f) / 100.0;
        e->diametroMax = medida_ln(f) / 100.0;
    }
    n = cuenta_ln(f);
    // Five numbers, counting an entry without ties: at least 10 bytes.
    exige(f, n, 10);
    p.numEntradasEstrC = n;
    p.listaEstrC = n > 0 ? (tab_estr_pil_c_t *)mem_calloc(n, sizeof(tab_estr_pil_c_t)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        tab_estr_pil_c_t *e = &p.listaEstrC[i];
        e->numBarras = byte_de(f);
        e->diametroMin = medida(f) / 100.0;
        e->diametroMax = medida(f) / 100.0;
        e->numCercosTodaSeccion = byte_de(f);
        // A circular section numbers its bars from 1 to numBarras, which is thus the limit for the
        // ties.
        lee_cercos_texto(f, &e->disp_cercos, e->numBarras);
    }
}

// Reads the entries of every class that has a single list. The order of fields in each case must
// match the case of the same class in tabf_graba_texto. Thicknesses of slabs and walls are in
// millimetres, widths and depths of beams and montage in centimetres.
static void lee_entradas(FILE *f, tabla_armado_t *t)
{
    uint16_t n = cuenta_ln(f);
    // The shortest entries, those of abaci and montage, have four numbers and so take at least 8
    // bytes; the same floor serves the longer ones.
    exige(f, n, 8);
    t->numEntradas = n;
    // The size of an entry depends on the class; the typed pointers of lista are views of this one
    // block.
    t->lista.v = n > 0 ? mem_calloc(n, tab_tam_entrada(t->clase)) : NULL;
    for (uint16_t i = 0; i < n; i++) {
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: {
            tab_ent_losas_t *e = &t->lista.losas[i];
            // Spaced groups have the diameter first and the spacing second. The groups given by a
            // number of bars, in the cases below, have the number first.
            e->base.indDiam = byte_de(f);
            e->base.cada = txt_lee_ushort(f);
            e->ref.indDiam = byte_de(f);
            e->ref.cada = txt_lee_ushort(f);
            // Capped at 9.999 m by mm_limitado, unlike the beam sizes below, which are only
            // divided by 100.
            e->cantoMin = mm_limitado(medida(f));
            e->cantoMax = mm_limitado(medida_ln(f));
            break;
        }
        case TABLA_RETI:
        case TABLA_UNIDIR: {
            tab_ent_reti_t *e = &t->lista.reti[i];
            e->base.numBarras = byte_de(f), e->base.indDiam = byte_de(f);
            e->ref1.numBarras = byte_de(f), e->ref1.indDiam = byte_de(f);
            e->ref2.numBarras = byte_de(f), e->ref2.indDiam = byte_de(f);
            e->cantoMin = mm_limitado(medida(f));
            e->cantoMax = mm_limitado(medida_ln(f));
            break;
        }
        case TABLA_ABACOS: {
            tab_ent_abacos_t *e = &t->lista.abacos[i];
            e->base.numBarras = byte_de(f), e->base.indDiam = byte_de(f);
            e->cantoMin = mm_limitado(medida(f));
            e->cantoMax = mm_limitado(medida_ln(f));
            break;
        }
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP: {
            tab_ent_vigas_t *e = &t->lista.vigas[i];
            e->base.numBarras = byte_de(f), e->base.indDiam = byte_de(f);
            e->ref1.numBarras = byte_de(f), e->ref1.indDiam = byte_de(f);
            e->ref2.numBarras = byte_de(f), e->ref2.indDiam = byte_de(f);
            e->anchoMin = medida(f) / 100.0;
            e->anchoMax = medida(f) / 100.0;
            e->cantoMin = medida(f) / 100.0;
            e->cantoMax = medida_ln(f) / 100.0;
            break;
        }
        case TABLA_VIGAS_ESTR: {
            tab_ent_estr_t *e = &t->lista.estr[i];
            e->cercos.veces = byte_de(f), e->cercos.numero = byte_de(f);
            e->ramas.veces = byte_de(f), e->ramas.numero = byte_de(f);
            // Stirrup diameter and spacing are read as 16-bit values, without the one-byte limit
            // of the fields before them.
            e->indDiam = txt_lee_ushort(f);
            e->separacion = txt_lee_ushort(f) / 100.0;
            e->anchoMin = medida(f) / 100.0;
            e->anchoMax = medida(f) / 100.0;
            e->cantoMin = medida(f) / 100.0;
            e->cantoMax = medida_ln(f) / 100.0;
            break;
        }
        case TABLA_MONTAJE: {
            tab_ent_mon_t *e = &t->lista.mon[i];
            e->barras.numBarras = byte_de(f), e->barras.indDiam = byte_de(f);
            e->anchoMin = medida(f) / 100.0;
            e->anchoMax = medida_ln(f) / 100.0;
            break;
        }
        default: break;
        }
    }
}

// The table being read by tabf_carga, freed there when the read is refused
// half way (NULL outside that read).
static tabla_armado_t *s_leyendo = NULL;

// Reads the title, the diameters and the entries, then checks and sorts. barras and estribos give
// the series the indices refer to. The table does not yet know its number or bar series, since the
// text holds neither; tabf_carga sets them afterwards.
tabla_armado_t *tabf_lee_texto(FILE *f, int clase, char tipo, int opciones, const serie_diametros_t *barras,
                               uint16_t serie_estr, const serie_diametros_t *estribos, BOOL *corregida)
{
    tabla_armado_t *t = tab_nueva(clase, tipo, opciones);
    // Set before the first read, because a refusal leaves this function by an exception and the
    // caller would have no other way to reach what was built. One pointer serves the whole module,
    // so reads cannot be nested.
    s_leyendo = t;
    // Cleared before reading, so that the caller's flag has a value even when the read is refused.
    if (corregida != NULL) *corregida = FALSO;
    t->nombre = txt_lee_linea_copia(f);
    if (clase == TABLA_PILARES) {
        // Needed before tabf_valida_pilares, which looks up the minimum stirrup by this series.
        t->diamPil.serieEstr = serie_estr;
        // The NULL series switch off the index checks, so that a column table with a foreign bar
        // diameter is corrected further down and not refused.
        lee_diametros_pil(f, t, NULL, NULL);
    } else if (clase == TABLA_MONTAJE) {
        t->diamPil.serieEstr = serie_estr;
        lee_diametros_pil(f, t, barras, estribos);
    } else {
        lee_diametros(f, t, barras);
    }
    if (clase == TABLA_PILARES) {
        lee_pilares(f, t);
        // Passing f turns a table emptied by the corrections into a read error of this file.
        BOOL c = tabf_valida_pilares(t, barras, estribos, CIERTO, CIERTO, f);
        if (corregida != NULL) *corregida = c;
    } else if (clase != TABLA_VIGAS_PIEL && clase != TABLA_PUNZ) {
        lee_entradas(f, t);
        tabf_comprueba_entradas(t);
    }
    // Sorted last, when dropped diameters and entries are gone.
    tab_ordena(t, barras);
    return t;
}

// Writes what lee_diametros and lee_diametros_pil read back. The names behind the semicolon are
// for whoever opens the file; the reader takes the numbers and leaves the rest of the line.
static void graba_diametros(FILE *f, const tabla_armado_t *t, const serie_diametros_t *barras,
                            const serie_diametros_t *estribos)
{
    if (t->clase == TABLA_MONTAJE && (t->opciones & TAB_ZAPATAS)) {
        const tab_diametros_pil_t *d = &t->diamPil;
        linea(f, "%d; Numero de diametros\n", (int)d->numDiams);
        for (uint16_t i = 0; i < d->numDiams; i++)
            linea(f, "%hu\t;(%s)\n", d->diam[i].indDiam, tab_nombre_diametro(barras, d->diam[i].indDiam));
        return;
    }
    if (t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE) {
        const tab_diametros_pil_t *d = &t->diamPil;
        linea(f, "%d; Numero de diametros estribos\n", (int)d->numDiamsEstr);
        for (uint16_t i = 0; i < d->numDiamsEstr; i++)
            linea(f, "%hu\t;(%s)\n", d->indDiamEstr[i], tab_nombre_diametro(estribos, d->indDiamEstr[i]));
        linea(f, "%d; Numero de diametros\n", (int)d->numDiams);
        for (uint16_t i = 0; i < d->numDiams; i++) {
            const tab_diam_pil_t *x = &d->diam[i];
            // The spacing appears twice: in whole centimetres for the reader and in metres in the
            // remark. A value of 0.15 gives 15 and "a 0.15".
            linea(f, "%hu, %hu, %hu\t;(%s con estr. %s a %g)\n", x->indDiam, x->indDiamMinEstr,
                  (unsigned short)redondea(x->sepMaxEstr, 100), tab_nombre_diametro(barras, x->indDiam),
                  tab_nombre_diametro(estribos, x->indDiamMinEstr), x->sepMaxEstr);
        }
        return;
    }
    linea(f, "%d; Numero de diametros\n", (int)t->diametros.numDiams);
    for (uint16_t i = 0; i < t->diametros.numDiams; i++)
        linea(f, "%hu\t;(%s)\n", t->diametros.indDiam[i], tab_nombre_diametro(barras, t->diametros.indDiam[i]));
}

// Writes to an open file and reports no write error: the caller has to look at the state of f
// afterwards, as escribe_entera does. Field order and units must stay those of the reading
// functions, and a new field has to be added on both sides at once.
void tabf_graba_texto(FILE *f, const tabla_armado_t *t, const serie_diametros_t *barras,
                      const serie_diametros_t *estribos)
{
    linea(f, "%s\n", t->nombre != NULL ? t->nombre : "");
    graba_diametros(f, t, barras, estribos);
    if (t->clase == TABLA_VIGAS_PIEL || t->clase == TABLA_PUNZ) return;
    if (t->clase == TABLA_PILARES) {
        const auto &p = t->pil;
        linea(f, "%d; Numero de entradas para pilares rectangulares\n", (int)p.numEntradasR);
        for (uint16_t i = 0; i < p.numEntradasR; i++) {
            const tab_ent_pil_r_t *e = &p.listaR[i];
            linea(f, "%2hu %hu, %2hu %hu, %2hu %hu,  %3u,%3u,%3u,%3u\n", (unsigned short)e->esq.numBarras,
                  (unsigned short)e->esq.indDiam, (unsigned short)e->caraX.numBarras, (unsigned short)e->caraX.indDiam,
                  (unsigned short)e->caraY.numBarras, (unsigned short)e->caraY.indDiam, redondea(e->dimXMin, 100),
                  redondea(e->dimXMax, 100), redondea(e->dimYMin, 100), redondea(e->dimYMax, 100));
        }
        linea(f, "%d; Numero de entradas de estribos para pilares rectangulares\n", (int)p.numEntradasEstrR);
        for (uint16_t i = 0; i < p.numEntradasEstrR; i++) {
            // A copy again, so that whatever the check changes in the entry leaves the const table
            // alone.
            tab_estr_pil_r_t e = p.listaEstrR[i];
            if (!tab_comprueba_estr_r(&e, NULL))
                error_interno("Estribos incorrectos en la tabla de armado de pilares", MODULO_FUENTE, __LINE__);
            // No newline: graba_cercos_texto continues the line and ends it.
            linea(f, "%2hu, %2hu, %2hu,  %3u,%3u,%3u,%3u,   ", (unsigned short)e.numBarrasEsq,
                  (unsigned short)e.numBarrasX, (unsigned short)e.numBarrasY, redondea(e.dimXMin, 100),
                  redondea(e.dimXMax, 100), redondea(e.dimYMin, 100), redondea(e.dimYMax, 100));
            // The ties come from the table and not from the checked copy, so an entry without ties
            // is written with 0 and not with a default layout.
            graba_cercos_texto(f, &p.listaEstrR[i].disp_cercos);
            // the check may have put a default layout into the copy
            if (e.disp_cercos.cerco != p.listaEstrR[i].disp_cercos.cerco) dgtestr_LiberaCercos(&e.disp_cercos);
        }
        linea(f, "%d; Numero de entradas para pilares circulares\n", (int)p.numEntradasC);
        for (uint16_t i = 0; i < p.numEntradasC; i++) {
            const tab_ent_pil_c_t *e = &p.listaC[i];
            linea(f, "%2hu %hu,  %3u,%3u\n", (unsigned short)e->barras.numBarras, (unsigned short)e->barras.indDiam,
                  redondea(e->diametroMin, 100), redondea(e->diametroMax, 100));
        }
        linea(f, "%d; Numero de entradas de estribos para pilares circulares\n", (int)p.numEntradasEstrC);
        for (uint16_t i = 0; i < p.numEntradasEstrC; i++) {
            const tab_estr_pil_c_t *e = &p.listaEstrC[i];
            linea(f, "%2hu,  %3u,%3u,   ", (unsigned short)e->numBarras, redondea(e->diametroMin, 100),
                  redondea(e->diametroMax, 100));
            linea(f, "%hu, ", (unsigned short)e->numCercosTodaSeccion);
            graba_cercos_texto(f, &e->disp_cercos);
        }
        return;
    }
    linea(f, "%d; Numero de entradas\n", (int)t->numEntradas);
    for (uint16_t i = 0; i < t->numEntradas; i++) {
        switch (t->clase) {
        case TABLA_LOSAS:
        case TABLA_PANTALLA: {
            const tab_ent_losas_t *e = &t->lista.losas[i];
            // Diameter first, then spacing, as lee_entradas expects for this class. A thickness of
            // 0.3 m is written as 300.
            linea(f, "%hu %3hu, %hu %3hu, %3u, %3u\n", (unsigned short)e->base.indDiam, e->base.cada,
                  (unsigned short)e->ref.indDiam, e->ref.cada, redondea(e->cantoMin, 1000), redondea(e->cantoMax, 1000));
            break;
        }
        case TABLA_RETI:
        case TABLA_UNIDIR: {
            const tab_ent_reti_t *e = &t->lista.reti[i];
            linea(f, "%2hu %hu, %2hu %hu, %2hu %hu, %3u, %3u\n", (unsigned short)e->base.numBarras,
                  (unsigned short)e->base.indDiam, (unsigned short)e->ref1.numBarras, (unsigned short)e->ref1.indDiam,
                  (unsigned short)e->ref2.numBarras, (unsigned short)e->ref2.indDiam, redondea(e->cantoMin, 1000),
                  redondea(e->cantoMax, 1000));
            break;
        }
        case TABLA_ABACOS: {
            const tab_ent_abacos_t *e = &t->lista.abacos[i];
            linea(f, "%2hu %hu,  %3u, %3u\n", (unsigned short)e->base.numBarras, (unsigned short)e->base.indDiam,
                  redondea(e->cantoMin, 1000), redondea(e->cantoMax, 1000));
            break;
        }
        case TABLA_VIGAS_INF:
        case TABLA_VIGAS_SUP: {
            const tab_ent_vigas_t *e = &t->lista.vigas[i];
            // Beam sizes go out in centimetres: 0.3 m is written as 30.
            linea(f, "%2hu %hu, %2hu %hu, %2hu %hu,  %2u, %2u, %2u, %2u\n", (unsigned short)e->base.numBarras,
                  (unsigned short)e->base.indDiam, (unsigned short)e->ref1.numBarras, (unsigned short)e->ref1.indDiam,
                  (unsigned short)e->ref2.numBarras, (unsigned short)e->ref2.indDiam, redondea(e->anchoMin, 100),
                  redondea(e->anchoMax, 100), redondea(e->cantoMin, 100), redondea(e->cantoMax, 100));
            break;
        }
        case TABLA_VIGAS_ESTR: {
            const tab_ent_estr_t *e = &t->lista.estr[i];
            linea(f, "%2hu %2hu, %2hu %2hu,  %hu %3hu,  %3u, %3u, %3u, %3u\n", (unsigned short)e->cercos.veces,
                  (unsigned short)e->cercos.numero, (unsigned short)e->ramas.veces, (unsigned short)e->ramas.numero,
                  e->indDiam, (unsigned short)redondea(e->separacion, 100), redondea(e->anchoMin, 100),
                  redondea(e->anchoMax, 100), redondea(e->cantoMin, 100), redondea(e->cantoMax, 100));
            break;
        }
        case TABLA_MONTAJE: {
            const tab_ent_mon_t *e = &t->lista.mon[i];
            linea(f, "%2hu %hu,  %3u, %3u\n", (unsigned short)e->barras.numBarras, (unsigned short)e->barras.indDiam,
                  redondea(e->anchoMin, 100), redondea(e->anchoMax, 100));
            break;
        }
        default: break;
        }
    }
    // Runs after the text is out, so here it only reports. Tables that come through escribe_entera
    // have already passed tabf_entradas_validas.
    tabf_comprueba_entradas(t);
}

// ---------------------------------------------------------------- files

static void pon_series(tabla_armado_t *t, uint16_t serie, uint16_t serie_estr)
{
    // The series are kept in a different structure by class, the same split that serie_de and
    // serie_estr_de follow when they read them.
    if (t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE) {
        t->diamPil.serie = serie;
        t->diamPil.serieEstr = serie_estr;
    } else {
        t->diametros.serie = serie;
    }
}

// Classes without a stirrup series answer 0. That has no effect on their file names, where
// tabf_nombre_fichero leaves the stirrup field out.
static uint16_t serie_estr_de(const tabla_armado_t *t)
{
    return t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE ? t->diamPil.serieEstr : 0;
}
static uint16_t serie_de(const tabla_armado_t *t)
{
    return t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE ? t->diamPil.serie : t->diametros.serie;
}

// Writes the table's text beside the file and renames it over the file once
// whole on disk; a step that fails leaves the old file (or none) and answers
// FALSO.  Nothing is written for a table whose entries break their rules.
static BOOL escribe_entera(const tabla_armado_t *t, const char *nombre, const serie_diametros_t *barras,
                           const serie_diametros_t *estribos)
{
    if (nombre == NULL || !tabf_entradas_validas(t)) return FALSO;
    // The temporary file lies in the same folder as the final one, so the rename does not have to
    // cross from one file system to another.
    const std::string temporal = std::string(nombre) + "$";
    FILE *f = lc_fopen_sin_control(temporal.c_str(), "wb");
    if (f == NULL) return FALSO;
    tabf_graba_texto(f, t, barras, estribos);
    BOOL bien = CIERTO;
    // The text is forced to disk before the rename. Otherwise a crash shortly after could leave
    // the final name on a file whose contents had not arrived.
    if (ferror(f) || fflush(f) != 0 || fsync(fileno(f)) != 0) bien = FALSO;
    // Closed whatever happened before, so the handle is not lost, and a write error that shows up
    // only on closing still counts.
    if (fclose(f) != 0) bien = FALSO;
    if (bien && vdir_rename(temporal.c_str(), nombre) != 0) bien = FALSO;
    // After a failure the partial file is removed, so no stray "$" file stays in the folder.
    if (!bien && vdir_existe_fichero(temporal.c_str())) vdir_remove(temporal.c_str());
    return bien;
}

// Saves under the table's own class, side and options; only number and code come from the caller.
BOOL tabf_guarda(const tabla_armado_t *t, uint16_t numero, int32_t norma, const serie_diametros_t *barras,
                 const serie_diametros_t *estribos)
{
    if (t == NULL) return FALSO;
    return tabf_guarda_como(t, t->clase, t->tipo, t->opciones, numero, norma, barras, estribos);
}

// Saves t under a name built from the given class, side and options. The contents still follow
// t->clase, so the given class should have the same layout. The series in the name are those of
// the table.
BOOL tabf_guarda_como(const tabla_armado_t *t, int clase, char tipo, int opciones, uint16_t numero, int32_t norma,
                      const serie_diametros_t *barras, const serie_diametros_t *estribos)
{
    // Tested before serie_de and the name are used, so a NULL or invalid table goes no further;
    // escribe_entera repeats the check of the entries for its other caller, tabf_carga.
    if (t == NULL || !tabf_entradas_validas(t)) return FALSO;
    if (t->clase == TABLA_PANTALLA) ASERTO(t->tipo == 'H' || t->tipo == 'V');
    char *nombre = tabf_nombre_fichero(clase, tipo, opciones, numero, norma, serie_de(t), serie_estr_de(t));
    const BOOL bien = escribe_entera(t, nombre, barras, estribos);
    cad_libera(nombre);
    return bien;
}

namespace {
// Thrown by rehusa_lectura and caught by lectura_rehusable, which uses it only as a signal. The
// code it carries is 4, the one value that gets as far as the throw.
struct lectura_rehusada_t {
    int codigo;
};
}  // namespace

// The end hook while an installed file is read: the read error (already
// reported, naming the file, ending with 4) comes back to lee_instalada as
// a refusal.  Any other end raised meanwhile (a session replay that stalls
// on the read error's box ends with 1) ends the program.  A test run ends
// as it does on any warning.
static void rehusa_lectura(int codigo)
{
    // Returning lets the end under way go on; throwing is what stops it. A test run that has not
    // asked to stop on warnings therefore ends here.
    if (plat_entorno_definido(CONF_VELKTEST) && !plat_entorno_definido(CONF_PARARTEST)) return;
    if (codigo != 4) return;
    throw lectura_rehusada_t{codigo};
}

// Runs lee over an installed file with its read error turned into a
// refusal: FALSO once the error has been reported (naming the file).
template <class F> static bool lectura_rehusable(F lee)
{
    // The earlier hook is put back below on both paths, after a full read and after a refusal.
    // Left in place, rehusa_lectura would throw on a later end with code 4, where nothing catches
    // it.
    const error_gancho_salida_t previo = error_gancho_salida();
    error_registra_gancho_salida(rehusa_lectura);
    bool bien = true;
    try {
        // lee works through references to its caller's variables. A result is assigned only when
        // the read returns, so after a refusal the variable still has the value it had before.
        lee();
    } catch (const lectura_rehusada_t &) {
        bien = false;
    }
    error_registra_gancho_salida(previo);
    return bien;
}

// The text form of the open installed file f, or NULL once its read error
// has been reported; what the read had built is freed.
static tabla_armado_t *lee_instalada(FILE *f, int clase, char tipo, int opciones, const serie_diametros_t *barras,
                                     uint16_t serie_estr, const serie_diametros_t *estribos, BOOL *corregida)
{
    tabla_armado_t *t = NULL;
    if (!lectura_rehusable([&] { t = tabf_lee_texto(f, clase, tipo, opciones, barras, serie_estr, estribos, corregida); })) {
        // t is still NULL here, since the exception left tabf_lee_texto before it returned;
        // s_leyendo is what holds the half-built table.
        tab_libera(s_leyendo);
        t = NULL;
    }
    // On success the table now belongs to the caller, and a pointer kept here could make a later
    // refusal free it.
    s_leyendo = NULL;
    return t;
}

// Loads one installed table, or warns and answers NULL. The result belongs to the caller. The file
// is read with the series given, which also form part of its name, so the indices in it are judged
// against the series it was saved for.
tabla_armado_t *tabf_carga(int clase, char tipo, int opciones, uint16_t numero, int32_t norma, uint16_t serie,
                           const serie_diametros_t *barras, uint16_t serie_estr, const serie_diametros_t *estribos)
{
    char *nombre = tabf_nombre_fichero(clase, tipo, opciones, numero, norma, serie, serie_estr);
    FILE *f = nombre != NULL ? lc_fopen_si_existe(nombre, "rb") : NULL;
    if (f == NULL) {
        aviso_interno("No se puede leer la tabla de armado '%s'", FALSO, nombre != NULL ? nombre : "");
        if (nombre != NULL) cad_libera(nombre);
        return NULL;
    }
    BOOL corregida = FALSO;
    tabla_armado_t *t = lee_instalada(f, clase, tipo, opciones, barras, serie_estr, estribos, &corregida);
    // Closed on both outcomes, and before a corrected table is written back, because that replaces
    // the file of this same name.
    lc_fclose(f);
    if (t == NULL) {
        cad_libera(nombre);
        return NULL;
    }
    // Number and series are known from the file name alone, so they are set from the arguments.
    t->numTabla = numero;
    pon_series(t, serie, serie_estr);
    // The short circuit keeps an uncorrected table from being written at all. When writing fails
    // the table is still returned, and the next load will find the old file and correct it again.
    if (corregida && clase == TABLA_PILARES && !escribe_entera(t, nombre, barras, estribos))
        aviso_interno("No se puede grabar la tabla corregida '%s': se usa sin grabar", FALSO, nombre);
    cad_libera(nombre);
    return t;
}

// Loads the installed table with the lowest number. Gaps do not matter: with files 2 and 5
// present, 2 is loaded. If that file is refused the answer is NULL, and higher numbers are not
// tried.
tabla_armado_t *tabf_carga_primera(int clase, char tipo, int opciones, int32_t norma, uint16_t serie,
                                   const serie_diametros_t *barras, uint16_t serie_estr,
                                   const serie_diametros_t *estribos)
{
    for (uint16_t n = 0; n < TAB_MAX_TABLAS; n++) {
        char *nombre = tabf_nombre_fichero(clase, tipo, opciones, n, norma, serie, serie_estr);
        const BOOL existe = vdir_existe_fichero(nombre);
        cad_libera(nombre);
        if (existe) return tabf_carga(clase, tipo, opciones, n, norma, serie, barras, serie_estr, estribos);
    }
    // The text may hold the mark #1697#, which has to be expanded for display; the expanded copy
    // is released after the warning.
    char *aviso = msg_expande_entorno(tabf_texto_sin_tablas(clase, tipo, opciones));
    aviso_interno("%s", FALSO, aviso != NULL ? aviso : "");
    if (aviso != NULL) cad_libera(aviso);
    return NULL;
}

// Reads the first line alone, where tabf_graba_texto puts the title, so that a list of tables can
// be shown without loading them. NULL means no file or an unreadable title; otherwise the caller
// owns the copy.
char *tabf_titulo(const char *fichero)
{
    if (fichero == NULL || !vdir_existe_fichero(fichero)) return NULL;
    FILE *f = lc_fopen_si_existe(fichero, "rb");
    if (f == NULL) return NULL;
    char *t = NULL;
    // Nothing needs freeing after a refusal: t is assigned only once the line has been read.
    if (!lectura_rehusable([&] { t = txt_lee_linea_copia(f); })) t = NULL;
    lc_fclose(f);
    return t;
}
