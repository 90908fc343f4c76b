// llrec.cpp - the listing of the rectangular-slab data (see llrec.h).
#define MODULO_FUENTE "llrec (BRALDEN)"
#include "llrec.h"

#include <algorithm>
#include <string>

#include "cursores.h"
#include "datcalc.h"
#include "dlginfo.h"
#include "lce.h"
#include "ldib.h"
#include "lsttrab.h"
#include "obra.h"
#include "obranom.h"
#include "obrapath.h"
#include "veassert.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

// Prints the paired 'H' and 'V' slab entries of a job's meshes, one table a group, through a work
// file that is shown and then deleted. llrec_listado drives the run: it opens the slab files, asks
// llrec_hay_datos about the mesh files, has llrec_lee_entradas gather and sort the entries, and
// hands them to llrec_escribe. The slab files must be open before the two reading calls, because
// both take their mesh list from the shared ldib state. llrec_escribe relies on the sorted order,
// since it walks the entries once with a single index.
enum {
    T_TITULO = 1536,   // the listing's title; 1537..1541 the column heads
    T_CABECERA = 1537,
    T_SIN_DATOS = 1542,
    T_LINEA = 1543,
    T_SIN_LOSAS = 1545,
};
#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"
#define T_SEPARADOR 787
#define T_FICHERO_IMPRESION 766

static std::string texto(uint16_t n) { return msg_texto(LLREC_CATALOGO, n); }

// The absolute meshes of groups 0 .. numGrupos of the open slab files.
static std::vector<uint16_t> mallas(uint16_t numGrupos)
{
    std::vector<uint16_t> m;
    const lc_datos_losas_t *d = ldib_datos_losas();
    if (d == NULL) return m;
    for (uint16_t i = 0; i < d->numMallas; i++)
        if (ldib_grupo_de_malla(i) <= numGrupos) m.push_back(i);
    return m;
}

BOOL llrec_hay_datos(const char *obra, uint16_t numGrupos)
{
    // An empty mesh list gives CIERTO. The first file that is missing or has a bad header ends the
    // check without a report; llrec_listado shows one general message instead.
    for (uint16_t m : mallas(numGrupos)) {
        FILE *f = dlr_abre_fichero(obra, m);
        if (f == NULL) return FALSO;
        uint16_t version = 0, n = 0;
        const BOOL bien = dlr_lee_cabecera(f, &version, &n) && version > 0;
        dlr_cierra_fichero(f);
        if (!bien) return FALSO;
    }
    return CIERTO;
}

// Strict ordering for the sort: group, then slab, then 'H' ahead of other letters. Two 'H' entries
// of one slab compare as equal, which leaves them side by side for the duplicate check.
static bool antes(const dlr_entrada_t &a, const dlr_entrada_t &b)
{
    if (a.grupo != b.grupo) return a.grupo < b.grupo;
    if (a.losa != b.losa) return a.losa < b.losa;
    return a.HoV == 'H' && b.HoV != 'H';
}

BOOL llrec_lee_entradas(const char *obra, uint16_t numGrupos, std::vector<dlr_entrada_t> *entradas)
{
    entradas->clear();
    std::vector<uint16_t> origen;   // the mesh of each entry, for the reports
    for (uint16_t m : mallas(numGrupos)) {
        if (!ldib_selecciona_malla(m)) return FALSO;   // reported by the reader
        FILE *f = dlr_abre_fichero(obra, m);
        char *ruta = dlr_nombre_fichero(obra, m);
        const std::string nombre = ruta != NULL ? ruta : "";
        cad_libera(ruta);
        uint16_t version = 0, n = 0;
        if (f == NULL || !dlr_lee_cabecera(f, &version, &n) || version == 0) {
            if (f != NULL) di_DlogInfo("%s: %s", nombre.c_str(), version == 0 && dlr_motivo()[0] == '\0' ? "version 0" : dlr_motivo());
            dlr_cierra_fichero(f);
            return FALSO;
        }
        for (uint16_t i = 0; i < n; i++) {
            dlr_entrada_t e{};
            if (!dlr_lee_entrada(f, version, &e)) {
                di_DlogInfo("%s: la entrada %u de %u no se puede leer", nombre.c_str(), i + 1u, (unsigned)n);
                dlr_cierra_fichero(f);
                return FALSO;
            }
            entradas->push_back(e);
            origen.push_back(m);
        }
        // The header's count must use up the file exactly: one byte beyond the last entry is
        // enough to refuse it.
        const bool entero = fgetc(f) == EOF;   // the whole file read
        dlr_cierra_fichero(f);
        if (!entero) {
            di_DlogInfo("%s: sobran datos tras sus %u entradas", nombre.c_str(), (unsigned)n);
            return FALSO;
        }
    }
    // Sorts indices rather than entries, so that a sorted position can still be traced to its mesh
    // through origen. With groups 2, 1, 1 read in that order, orden becomes 1, 2, 0, and the last
    // sorted entry came from origen[0].
    std::vector<size_t> orden(entradas->size());
    for (size_t i = 0; i < orden.size(); i++) orden[i] = i;
    std::stable_sort(orden.begin(), orden.end(),
                     [&](size_t a, size_t b) { return antes((*entradas)[a], (*entradas)[b]); });
    std::vector<dlr_entrada_t> ordenadas;
    for (size_t i : orden) ordenadas.push_back((*entradas)[i]);
    // Sorting has put 'H' and 'V' entries with equal keys next to each other, so comparing
    // neighbours is enough, also when the two come from different meshes.
    for (size_t i = 1; i < ordenadas.size(); i++) {
        const dlr_entrada_t &a = ordenadas[i - 1], &b = ordenadas[i];
        if (a.grupo == b.grupo && a.losa == b.losa && a.HoV == b.HoV) {
            char *ruta = dlr_nombre_fichero(obra, origen[orden[i]]);
            di_DlogInfo("%s: la losa %u del grupo %u tiene dos entradas en una direcci\xA2n", ruta != NULL ? ruta : "",
                        (unsigned)b.losa, (unsigned)b.grupo);
            cad_libera(ruta);
            entradas->clear();
            return FALSO;
        }
    }
    *entradas = ordenadas;
    return CIERTO;
}

// The group's name, the foundation's for group 0.
static std::string nombre_grupo(const obra_t *obra, uint16_t g)
{
    char *n = obra_nombre_grupo_o_cimentacion(obra, g);
    std::string s = n != NULL ? n : "";
    cad_libera(n);
    return s;
}

static void celda_valor(listado_t *l, uint16_t fila, uint16_t col, uint16_t linea, double valor, double umbral,
                        bool conUmbral)
{
    if (conUmbral && umbral > valor) vlist_celda_texto(l, VELKLIST_CENTRO, fila, col, linea, "--");
    else vlist_celda_numero(l, VELKLIST_DERECHA, fila, col, linea, valor, 4);
}

static void valores(listado_t *l, uint16_t fila, uint16_t linea, const dlr_entrada_t &e)
{
    celda_valor(l, fila, 2, linea, e.D, e.G, true);
    celda_valor(l, fila, 3, linea, e.E, e.G, false);
    celda_valor(l, fila, 4, linea, e.F, e.G, true);
}

void llrec_escribe(listado_t *l, const obra_t *obra, uint16_t numGrupos, const std::vector<dlr_entrada_t> &entradas)
{
    const std::string sep = msg_texto(CATALOGO_ENTORNO, T_SEPARADOR);
    // This index runs on across the groups and is not reset, so an entry out of group order would
    // be skipped.
    size_t i = 0;
    for (uint16_t g = 0; g <= numGrupos; g++) {
        // The consecutive pairs of the group; a lone entry is left out.
        std::vector<std::pair<const dlr_entrada_t *, const dlr_entrada_t *>> pares;
        while (i < entradas.size() && entradas[i].grupo < g) i++;
        while (i < entradas.size() && entradas[i].grupo == g) {
            const dlr_entrada_t &h = entradas[i];
            // An 'H' entry pairs only with the very next entry. For 1H, 2H, 2V the first one
            // fails, is reported and passed by a single step, so 2H can still start its own pair.
            if (h.HoV == 'H' && i + 1 < entradas.size() && entradas[i + 1].HoV == 'V' &&
                entradas[i + 1].grupo == g && entradas[i + 1].losa == h.losa) {
                pares.push_back({&h, &entradas[i + 1]});
                i += 2;
                continue;
            }
            di_DlogInfo("Grupo %u, losa %u: sus datos de losa rectangular no tienen las dos direcciones", (unsigned)g,
                        (unsigned)h.losa);
            i++;
        }
        if (pares.empty()) {
            // Group 0 without pairs leaves no trace in the listing, while any other group still
            // gets its name and a line of text.
            if (g != 0) {
                vlist_linea_justificada(l, VELKLIST_CENTRO, nombre_grupo(obra, g).c_str());
                vlist_linea_justificada(l, VELKLIST_CENTRO, texto(T_SIN_LOSAS).c_str());
                vlist_escribe_linea(l, "");
            }
            continue;
        }
        vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
        vlist_tabla_linea_printf(l, "%s", nombre_grupo(obra, g).c_str());
        for (uint16_t c = 0; c < 5; c++)
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, c, 0, texto((uint16_t)(T_CABECERA + c)).c_str());
        // Row 0 holds the column heads. Each slab then takes one row with two lines, 0 for its 'H'
        // entry and 1 for its 'V' entry.
        uint16_t fila = 1;
        for (const auto &p : pares) {
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 0, 0, "x: %7.3lf %s %7.3lf", p.first->B, sep.c_str(),
                               p.first->C);
            vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 0, 1, "y: %7.3lf %s %7.3lf", p.second->B, sep.c_str(),
                               p.second->C);
            // The depth is printed once a slab and comes from the 'H' entry; the 'V' entry's own A
            // is not looked at.
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1, 0, p.first->A, 2);
            valores(l, fila, 0, *p.first);
            valores(l, fila, 1, *p.second);
            fila++;
        }
        vlist_marca_fila_y_columna(l, 0);
        vlist_termina_tabla(l);
        vlist_escribe_linea(l, "");
    }
}

void llrec_listado(const obra_t *obra, const datosCalc_t *datos, uint16_t numGrupos)
{
    ASERTO_PUNTERO(datos);
    if (obra == NULL || datos == NULL) return;
    const char *nombre = obra->nombre != NULL ? obra->nombre : "";
    cur_Espera();
    if (!ldib_abre_ficheros(nombre, CIERTO, datos->coefParticipacion)) {   // reported by the reader
        cur_Restaura();
        return;
    }
    std::vector<dlr_entrada_t> entradas;
    if (!llrec_hay_datos(nombre, numGrupos)) {
        di_DlogInfo("%s", texto(T_SIN_DATOS).c_str());
    } else if (llrec_lee_entradas(nombre, numGrupos, &entradas)) {
        char *fichero = lsttrab_crea(nombre, "LR");
        listado_t *l = fichero != NULL ? vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO_SEGUN_ANCHO) : NULL;
        if (l != NULL) {
            const std::string titulo = texto(T_TITULO);
            vlist_cabecera(l, titulo.c_str(), NULL, obra->titulo_1 != NULL ? obra->titulo_1 : "",
                           obra->titulo_2, FALSO);
            vlist_pie_vacio(l);
            vlist_escribe_linea(l, texto(T_LINEA).c_str());
            llrec_escribe(l, obra, numGrupos, entradas);
            // Closed before it is shown, because lce_saca_listado gets the file's name and not the
            // open listing.
            vlist_cierra_listado(l);
            char *impresion = opath_fichero_tmp(nombre, msg_texto(CATALOGO_ENTORNO, T_FICHERO_IMPRESION));
            lce_saca_listado(titulo.c_str(), fichero, impresion != NULL ? impresion : "", FALSO);
            cad_libera(impresion);
        }
        lsttrab_borra(fichero);
    }
    ldib_cierra_ficheros();
    cur_Restaura();
}
