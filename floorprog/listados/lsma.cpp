// lsma.cpp - the slab mesh listing (lsma.h).
#define MODULO_FUENTE "lsma (UNIDIR)"
#include "lsma.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "defectos.h"
#include "dlginfo.h"
#include "fdl.h"
#include "impresio.h"
#include "lsttrab.h"
#include "obra.h"
#include "obragrup.h"
#include "obramat.h"
#include "obranom.h"
#include "ope.h"
#include "opldlg.h"
#include "oplisten.h"
#include "panyo.h"
#include "planta.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Lists the reinforcement of the slab meshes of chosen groups: base bars per set of equal slabs,
// then the bars of each alignment. The dialog saves the floor and starts the run, which makes each
// group current, writes its meshes into a work file, prints that file and returns to the starting
// group. For each mesh, the floor's panel list is matched with the slabs of the mesh's result
// file, and slabs with equal reinforcement are gathered. The fal_ calls work on one result file
// held open between calls, so opening and closing order matters throughout.
#define LSMA_TOLERANCIA 0.00005

/* ---------------------------------------------------------------- texts */

static std::string texto(uint16_t n) { return msg_texto(LSMA_CATALOGO, n); }


static void linea(listado_t *l, const std::string &t) { vlist_printf(l, "%s\n", t.c_str()); }

/* ---------------------------------------------------------------- the floor's meshes */

std::vector<lsma_malla_t> lsma_mallas_de_planta(lista_t *panyos)
{
    // Built by ordered insertion: r stays sorted by mesh number with no repeats, so panels with
    // meshes 3, 1, 3 give 1, 3. The type is taken from the first panel met of each mesh: 0 slab, 1
    // foundation slab, 2 anything else.
    std::vector<lsma_malla_t> r;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        const uint16_t m = pa_lo_malla(pa);
        // Mesh number 0 marks a panel that belongs to no mesh.
        if (m == 0) continue;
        size_t i = 0;
        while (i < r.size() && r[i].malla < m) i++;
        if (i < r.size() && r[i].malla == m) continue;
        const int32_t t = pa_tipo_panyo(pa);
        r.insert(r.begin() + (long)i, lsma_malla_t{m, (int16_t)(t == PANYO_LOSA ? 0 : t == PANYO_LOSA_CIMENTACION ? 1 : 2)});
    }
    return r;
}

// Answers 0 when the floor has no mesh, -1 as soon as one mesh's result file does not open, and 1
// when all of them open. Each file is closed before the next is tried.
int lsma_hay_resultados_mallas(struct planta_uni_t *planta)
{
    const std::vector<lsma_malla_t> mallas = lsma_mallas_de_planta(planta != NULL ? pl_panyos(planta) : NULL);
    if (mallas.empty()) return 0;
    for (const lsma_malla_t &m : mallas) {
        int nl = 0, nh = 0, nv = 0;
        if (!fal_abre_fichero(vdefObra.nombre, m.malla, 'L', &nl, &nh, &nv, NULL)) return -1;
        fal_cierra_fichero();
    }
    return 1;
}

std::map<uint16_t, int32_t> lsma_panyos_de_losas(uint16_t malla, lista_t *panyos)
{
    std::map<uint16_t, int32_t> r;
    int32_t k = 0;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        // Counts every panel of the list, also those of other meshes, because the stored value is
        // a position in the whole list that panyo_n later looks up. With panels of meshes 2, 1, 1,
        // mesh 1 gets positions 2 and 3.
        k++;
        const panyo_t *pa = (const panyo_t *)l_dato(n);
        if (pa_lo_malla(pa) != malla) continue;
        ASERTO_TEXTO(r.count(pa_lo_id_losa(pa)) == 0, "ipas[nl] == 0");
        r.emplace(pa_lo_id_losa(pa), k);
    }
    return r;
}

// Inverse of the numbering in lsma_panyos_de_losas: positions start at 1, and one outside the list
// gives NULL.
static panyo_t *panyo_n(lista_t *panyos, int32_t k)
{
    int32_t i = 0;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
        if (++i == k) return (panyo_t *)l_dato(n);
    return NULL;
}

/* ---------------------------------------------------------------- slab groups */

static double peso(int16_t infD, int16_t infV, int16_t supD, int16_t supV)
{
    // A sorting weight, not a steel area: the diameters are indices into the job's series. Bottom
    // (2, 200) and top (3, 150) give 9 x 150 + 1.1 x 4 x 200 = 2230. The factor 1.1 makes the
    // bottom layer count slightly more than an equal top one.
    return (double)supD * supD * supV + 1.1 * infD * infD * infV;
}

void lsma_agrupa_losa(int16_t infDiametro, int16_t infValor, int16_t supDiametro, int16_t supValor,
                      std::vector<lsma_grupo_t> *grupos, int32_t indPa, lista_t *panyos)
{
    panyo_t *pa = panyo_n(panyos, indPa);
    if (pa == NULL || grupos == NULL) return;
    const int32_t tipo = pa_tipo_panyo(pa);
    ASERTO_TEXTO(tipo != PANYO_ALVEOPLACA, "tipo != PANYO_ALVEOPLACA");
    if (tipo == PANYO_ALVEOPLACA) return;
    // Rounded, not truncated: 0.29 * 100 is slightly below 29 in floating point and would become
    // 28, splitting slabs of equal depth into two groups.
    const int16_t canto = (int16_t)std::lround(pa_canto(NULL, pa) * 100);
    for (lsma_grupo_t &g : *grupos)
        if (g.tipo == tipo && g.canto == canto && g.infDiametro == infDiametro && g.infValor == infValor &&
            g.supDiametro == supDiametro && g.supValor == supValor) {
            // Panels join a group only when type, depth and both layers match exactly; they keep
            // the order in which they were added.
            g.panyos.push_back(indPa);
            return;
        }
    const double w = peso(infDiametro, infValor, supDiametro, supValor);
    size_t i = 0;
    // Looks for the first group the new one must precede; any single test is enough to stop. An
    // equal weight does not stop the scan, so a tie goes after the existing group.
    for (; i < grupos->size(); i++) {
        const lsma_grupo_t &g = (*grupos)[i];
        if (g.tipo == PANYO_ABACO && tipo == PANYO_RETICULAR) break;
        if (tipo == PANYO_LOSA && g.tipo != PANYO_LOSA) break;
        if (g.canto > canto) break;
        if (w < peso(g.infDiametro, g.infValor, g.supDiametro, g.supValor)) break;
    }
    grupos->insert(grupos->begin() + (long)i,
                   lsma_grupo_t{tipo, canto, infDiametro, infValor, supDiametro, supValor, {indPa}});
}

std::vector<std::string> lsma_lista_losas(const lsma_grupo_t *grupo)
{
    std::vector<std::string> r;
    char b[64];
    snprintf(b, sizeof b, "%s: ", texto(31).substr(0, 19).c_str());
    // Continuation lines are indented by the width of the caption, so the panel numbers line up
    // under the first one.
    const std::string sangria(strlen(b), ' ');
    std::string l = b;
    for (size_t i = 0; i < grupo->panyos.size(); i++) {
        if (i > 0) {
            l += ", ";
            // The length is tested after the comma is added, so a cut line ends in its comma and
            // the next number opens the new line.
            if (l.size() > LSMA_CORTE_LISTA) {
                r.push_back(l);
                l = sangria;
            }
        }
        snprintf(b, sizeof b, "%2d", (int)grupo->panyos[i]);
        l += b;
    }
    std::string nota;
    if (grupo->tipo == PANYO_ABACO) nota = texto(33).substr(0, 29);
    else if (grupo->tipo == PANYO_RETICULAR) nota = texto(32).substr(0, 29);
    if (!nota.empty()) {
        // The 1 is the space before the note. A note that would reach the full width moves to its
        // own indented line.
        if (l.size() + 1 + nota.size() >= LSMA_ANCHO) {
            r.push_back(l);
            l = sangria + nota;
        } else {
            l += " " + nota;
        }
    }
    r.push_back(l);
    return r;
}

/* ---------------------------------------------------------------- bar texts */

static std::string nombre_diametro(int16_t tipoMalla, BOOL superior, int16_t indice)
{
    // Mesh type 1, the foundation slab, selects the foundation series; the other types use the
    // ordinary one.
    const serie_diametros_t *s = superior ? obra_diametros_sup_losas(&vdefObra, tipoMalla == 1)
                                          : obra_diametros_inf_losas(&vdefObra, tipoMalla == 1);
    return s != NULL ? obra_nombre_diametro(s, (uint16_t)indice) : "?";
}

// The bar text of a layer: slab meshes (1, diameter, spacing in cm from
// mm), waffle meshes (bars, diameter).
static std::string texto_barra(int16_t tipoMalla, BOOL superior, int16_t diametro, int16_t valor)
{
    const std::string d = nombre_diametro(tipoMalla, superior, diametro);
    if (tipoMalla == 2) return fdl_formato(LSMA_CATALOGO, 27, "is", (int)valor, d.c_str());
    char sep[32];
    // Whole centimetres are written without decimals: 200 gives "20", while 125 gives "12.5".
    if (valor % 10 == 0) snprintf(sep, sizeof sep, "%d", valor / 10);
    else snprintf(sep, sizeof sep, "%.1f", valor / 10.0);
    return fdl_formato(LSMA_CATALOGO, 26, "iss", 1, d.c_str(), sep);
}

static std::string texto_capa(int16_t tipoMalla, BOOL superior, int16_t diametro, int16_t valor, int32_t tipoGrupo)
{
    // A zero diameter index or a zero value means that the layer has no base bars, so a fixed text
    // replaces the bar text.
    if (diametro == 0 || valor == 0) return texto(25).substr(0, 19);
    std::string t = texto_barra(tipoMalla, superior, diametro, valor);
    if (tipoMalla == 2 && tipoGrupo == PANYO_RETICULAR) t += texto(41);
    else if (tipoMalla == 2 && tipoGrupo == PANYO_ABACO) t += texto(42);
    return t;
}

/* ---------------------------------------------------------------- one mesh */

int lsma_orientacion(const fal_t *s)
{
    // Answers -1 for a bar of constant x, 1 for one of constant y and 0 for an oblique one. The x
    // test comes first, so a bar with both ends at the same point counts as constant x.
    if (std::fabs(s->xgi - s->xgd) < LSMA_TOLERANCIA) return -1;
    if (std::fabs(s->ygi - s->ygd) < LSMA_TOLERANCIA) return 1;
    return 0;
}

// Metres to the nearest whole centimetre: 0.15 gives 15, and 0.004 gives 0, which the bar lines
// then show as no hook.
static int gancho_cm(double v) { return (int)std::floor(v * 100 + 0.5); }

// The bar lines of one direction's alignments.
static void alineaciones(const lsma_malla_t *m, char HoV, int nAlin, listado_t *l)
{
    for (int n = 0; n < nAlin; n++) {
        // SIZE_MAX means that the alignment's heading is not written yet. The first layer with
        // bars writes it, be it bottom or top, and the other layer is indented to the same column.
        size_t esAli0 = SIZE_MAX;
        for (char IoS : {'I', 'S'}) {
            fal_t *lista = NULL;
            int num = 0;
            if (!fal_lee_barras_alineacion(n, HoV, IoS, &lista, &num, FALSO, NULL) || num == 0 || lista == NULL) {
                fal_libera_barras(lista);
                continue;
            }
            // Closes the block left open by lsma_malla or by the previous layer and opens a new
            // one. One block is therefore always open on return, and lsma_malla closes it at its
            // end.
            vlist_termina_bloque(l);
            vlist_inicia_bloque(l);
            std::string t;
            if (esAli0 == SIZE_MAX) {
                t = fdl_formato(LSMA_CATALOGO, 28, "i", n) + " ";
                char b[40];
                // The heading takes the alignment's fixed coordinate from its first bar; the bar
                // lines below give the coordinate that varies. An oblique alignment has no
                // coordinate here, and its bars show both.
                const int o = lsma_orientacion(lista);
                if (o == -1) snprintf(b, sizeof b, "(x=%6.2f) ", lista->xgi);
                else if (o == 1) snprintf(b, sizeof b, "(y=%6.2f) ", lista->ygi);
                else b[0] = '\0';
                t += b;
                esAli0 = t.size();
            } else {
                t = std::string(esAli0, ' ');
            }
            t += texto(IoS == 'I' ? 29 : 30).substr(0, 19) + " ";
            const size_t esSeg = t.size();
            for (const fal_t *s = lista; s != NULL; s = s->sig) {
                // In slab meshes cada counts steps of 5 mm: 40 becomes 200 mm and prints as 20 cm.
                // In waffle meshes it is the number of bars and goes through unchanged.
                const std::string barra = m->tipo == 2 ? texto_barra(m->tipo, IoS == 'S', s->indDiam, s->cada)
                                                       : texto_barra(m->tipo, IoS == 'S', s->indDiam, (int16_t)(s->cada * 5));
                char c[96];
                const int o = lsma_orientacion(s);
                if (o == -1) snprintf(c, sizeof c, "(y=%6.2f)-(y=%6.2f)", s->ygi, s->ygd);
                else if (o == 1) snprintf(c, sizeof c, "(x=%6.2f)-(x=%6.2f)", s->xgi, s->xgd);
                else snprintf(c, sizeof c, "(%6.2f,%6.2f)-(%6.2f,%6.2f)", s->xgi, s->ygi, s->xgd, s->ygd);
                char gi[16], gd[16];
                const int a = gancho_cm(s->pataI), b = gancho_cm(s->pataD);
                // A missing hook is replaced by four blanks, the width of a one or two digit hook
                // with its sign, so the coordinates stay in column.
                if (a != 0) snprintf(gi, sizeof gi, "%2d+ ", a);
                else snprintf(gi, sizeof gi, "    ");
                if (b != 0) snprintf(gd, sizeof gd, " +%-2d", b);
                else snprintf(gd, sizeof gd, "    ");
                char seg[256];
                snprintf(seg, sizeof seg, "%s%s%s  %s", gi, c, gd, barra.c_str());
                t += seg;
                linea(l, t);
                // Only the layer's first bar carries the heading and the layer name; the following
                // ones start with blanks of the same width.
                t = std::string(esSeg, ' ');
            }
            fal_libera_barras(lista);
        }
    }
}

BOOL lsma_malla(const lsma_malla_t *m, BOOL primera_de_planta, lista_t *panyos, listado_t *l, planta_uni_t *)
{
    int nLosas = 0, nAlinH = 0, nAlinV = 0;
    // A mesh whose file does not open writes nothing and answers CIERTO, so the floor's remaining
    // meshes are still listed.
    if (!fal_abre_fichero(vdefObra.nombre, m->malla, 'L', &nLosas, &nAlinH, &nAlinV, NULL)) return CIERTO;
    const std::map<uint16_t, int32_t> ids = lsma_panyos_de_losas(m->malla, panyos);
    const char tipo = m->tipo == 2 ? 'R' : 'L';
    std::vector<lsma_grupo_t> grupos[2];   // H, V
    // slab nl of the file is the one of identifier smallest + nl - 1; a
    // slab no panel has is left out
    const int minimo = ids.empty() ? 0 : ids.begin()->first;
    // With identifiers 5, 6 and 8 and four slabs in the file, nl 1 to 4 stand for 5, 6, 7 and 8,
    // and 7 is skipped.
    for (int nl = 1; nl <= nLosas && !ids.empty(); nl++) {
        const auto it = ids.find((uint16_t)(minimo + nl - 1));
        if (it == ids.end()) continue;
        for (int d = 0; d < 2; d++) {
            const char HoV = d == 0 ? 'H' : 'V';
            // Bottom and top are read together because a group is defined by both layers. The two
            // directions are grouped apart, as slabs equal in one may differ in the other.
            int iD = 0, iV = 0, sD = 0, sV = 0;
            fal_armadura_base('L', HoV, 'I', nl, &iD, &iV, tipo);
            fal_armadura_base('L', HoV, 'S', nl, &sD, &sV, tipo);
            ASERTO_TEXTO(it->second > 0, "indPa > 0");
            lsma_agrupa_losa((int16_t)iD, (int16_t)iV, (int16_t)sD, (int16_t)sV, &grupos[d], it->second, panyos);
        }
    }
    // The floor's first mesh goes on the page where the group heading was just written.
    if (!primera_de_planta) vlist_salto_pagina(l);
    vlist_inicia_bloque(l);
    linea(l, fdl_formato(LSMA_CATALOGO, 34, "is", (int)m->malla, texto(m->tipo == 2 ? 36 : 35).substr(0, 39).c_str()));
    for (int d = 0; d < 2; d++) {
        if (d == 1) {
            vlist_termina_bloque(l);
            vlist_inicia_bloque(l);
        }
        linea(l, texto(d == 0 ? 37 : 38));
        for (const lsma_grupo_t &g : grupos[d]) {
            std::string sangria;
            // The panel numbers are needed only to tell groups apart; a single group covers all
            // the slabs found and is written without list or indent.
            if (grupos[d].size() >= 2) {
                const std::vector<std::string> lista = lsma_lista_losas(&g);
                for (const std::string &s : lista) linea(l, s);
                // The 2 is the colon and space that lsma_lista_losas puts after the same caption,
                // so these lines align with its numbers.
                sangria.assign(texto(31).substr(0, 19).size() + 2, ' ');
            }
            linea(l, sangria + fdl_formato(LSMA_CATALOGO, 39, "s", texto_capa(m->tipo, FALSO, g.infDiametro, g.infValor, g.tipo).c_str()));
            linea(l, sangria + fdl_formato(LSMA_CATALOGO, 40, "s", texto_capa(m->tipo, CIERTO, g.supDiametro, g.supValor, g.tipo).c_str()));
            linea(l, sangria + fdl_formato(LSMA_CATALOGO, 43, "i", (int)g.canto));
        }
    }
    BOOL bien = CIERTO;
    // The alignment loops use the counts read at the start, so a reopened file must still have the
    // same numbers of slabs and alignments. Otherwise a notice replaces the bars and FALSO ends
    // the floor's listing.
    if (!fal_fichero_abierto()) {   // another file was opened meanwhile: the same counts or nothing
        int nL = 0, nAH = 0, nAV = 0;
        if (!fal_abre_fichero(vdefObra.nombre, m->malla, 'L', &nL, &nAH, &nAV, NULL) || nL != nLosas ||
            nAH != nAlinH || nAV != nAlinV)
            bien = FALSO;
    }
    if (bien) {
        alineaciones(m, 'H', nAlinH, l);
        alineaciones(m, 'V', nAlinV, l);
    } else {
        linea(l, fdl_formato(LSMA_CATALOGO, LSMA_TEXTO_FICHERO_CAMBIADO, "i", (int)m->malla));
    }
    fal_cierra_fichero();
    vlist_termina_bloque(l);
    return bien;
}

/* ---------------------------------------------------------------- floors and the run */

void lsma_cabecera_grupo(const char *nombre_planta, int16_t num_plantas, int16_t nGrupo, BOOL primero, int16_t ancho,
                         listado_t *l)
{
    // The page header is set once for the whole listing; later groups only begin a new page. The
    // job title is cut to 64 characters to fit t1.
    if (primero) {
        char t1[65];
        snprintf(t1, sizeof t1, "%s", vdefObra.titulo_1 != NULL ? vdefObra.titulo_1 : "");
        vlist_cabecera(l, texto(22).c_str(), NULL, t1, NULL, FALSO);
    } else {
        vlist_salto_pagina(l);
    }
    fdl_recuadro(23, l, ancho, nombre_planta, (double)num_plantas, nGrupo);
}

BOOL lsma_mallas_grupo(planta_uni_t *planta, BOOL primero, int16_t ancho, listado_t *l)
{
    lista_t *panyos = pl_panyos(planta);
    const std::vector<lsma_malla_t> mallas = lsma_mallas_de_planta(panyos);
    // Leaves before the heading, so a group without meshes writes nothing.
    if (mallas.empty()) return CIERTO;
    const uint16_t g = (uint16_t)pl_nGrupo_planta(planta);
    char *nombre = obra_nombre_grupo_o_cimentacion(&vdefObra, g);
    lsma_cabecera_grupo(nombre != NULL ? nombre : "", (int16_t)obra_numplantas_grupo(&vdefObra, g), (int16_t)g,
                        primero, ancho, l);
    // The name belongs to this function and is released once the heading has been written.
    if (nombre != NULL) mem_free(nombre);
    for (size_t i = 0; i < mallas.size(); i++)
        if (!lsma_malla(&mallas[i], i == 0, panyos, l, planta)) return FALSO;   // the floor's listing ends
    return CIERTO;
}

planta_uni_t *lsma_listado_mallas(const uint8_t *grupos, vimpr_salida_t *salida, planta_uni_t *planta)
{
    // The starting group is noted before any switch, so that it can be made current again at the
    // end.
    uint16_t inicial = 0;
    planta_uni_t *actual = ope_grupo_actual(&inicial);
    char *fichero = lsttrab_crea(vdefObra.nombre, LSMA_PREFIJO);
    listado_t *l = fichero != NULL ? vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO_SEGUN_ANCHO) : NULL;
    if (l == NULL) {
        lsttrab_borra(fichero);
        // The output is closed on this path too, so the caller must not use it after the call.
        if (salida != NULL) vimpr_cierra_salida(salida);
        return actual != NULL ? actual : planta;
    }
    BOOL primero = CIERTO;
    // The flags are indexed by group number from 0 to numGrupos inclusive, so the array needs
    // numGrupos + 1 entries.
    for (uint16_t g = 0; grupos != NULL && g <= vdefObra.numGrupos; g++) {
        if (!grupos[g]) continue;
        planta_uni_t *pl = actual != NULL && g == inicial ? actual : ope_activa_grupo(g, 1, FALSO);
        // Activation may fail or leave another group current; the number is checked so that no
        // floor is listed under the wrong group.
        if (pl == NULL || pl_nGrupo_planta(pl) != g) continue;
        lsma_mallas_grupo(pl, primero, LSMA_ANCHO, l);
        primero = FALSO;
    }
    // The listing must be closed before printing, which reads the work file by name; the file is
    // erased only after that.
    vlist_cierra_listado(l);
    vimpr_datos_t datos;
    vimpr_datos_defecto(&datos);
    // The configured page length replaces the default only when it reaches the minimum.
    if (lst_lineas_pagina() >= OPL_LINEAS_MINIMAS) datos.lineasPag = (uint16_t)lst_lineas_pagina();
    if (salida != NULL) im_ImprimeFichero(salida, &datos, fichero, CIERTO);
    lsttrab_borra(fichero);
    planta_uni_t *final = actual;
    if (actual != NULL) {
        uint16_t ahora = 0;
        // Asks again for the current floor, since the loop may have changed it, and activates the
        // starting group only if another one, or none, is current.
        final = ope_grupo_actual(&ahora);
        if (final == NULL || ahora != inicial) final = ope_activa_grupo(inicial, 1, FALSO);
    }
    return final != NULL ? final : planta;
}

int lsma_opcion_listado(planta_uni_t *planta)
{
    BOOL sinNegrita = FALSO;
    int16_t opcion = 0;
    uint8_t *grupos = NULL;
    vimpr_salida_t *salida = NULL;
    uint16_t g = 0;
    planta_uni_t *actual = ope_grupo_actual(&g);
    if (actual == NULL) actual = planta;
    if (!opl_dialogo_listado(&sinNegrita, &opcion, &grupos, &salida, 2, NULL, actual, g)) return 0;
    // Saved before listing, because the run may make other groups current. If saving fails, a
    // message is shown, the output chosen in the dialog is closed and nothing is listed.
    if (actual != NULL && !ope_graba_planta(actual, CIERTO, CIERTO)) {
        di_DlogInfo("%s", msg_texto(OPL_RECURSOS, OPL_TEXTO_NO_GRABADA));
        if (salida != NULL) vimpr_cierra_salida(salida);
        return 0;
    }
    lsma_listado_mallas(grupos, salida, actual);
    return 0;
}
