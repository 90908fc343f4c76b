// modarml.cpp - edit state, write-back and XOR set-up (modarml.h).
#define MODULO_FUENTE "modarml (UNIDIR)"
#include "modarml.h"
#include "lneg.h"
#include "modpunz.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "atrib.h"
#include "bucledlg.h"
#include "confgce.h"
#include "dalbarra.h"
#include "dialogos.h"
#include "malbarra.h"
#include "maledita.h"
#include "malexten.h"
#include "malpaq.h"
#include "malsel.h"
#include "ope.h"
#include "recurgen.h"
#include "redibuja.h"
#include "utildlg.h"
#include "velkspy.h"
#include "diarlopu.h"
#include "escalas.h"
#include "vplan.h"
#include "zonas.h"
#include "ldib.h"
#include "obra.h"
#include "obrapath.h"
#include "panyo.h"
#include "planta.h"
#include "primitiv.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkstr.h"

// Guards the slab reinforcement files while they are edited and runs the modification operation
// that edits them. Before a file first changes in an edit period it is copied from RES to TMP and
// its name goes into a journal, so the changes can be undone on request or when the group is next
// loaded after an interrupted run. Events reach mal_operacion, which opens the slab results, has a
// sub-command chosen in a dialog and hands the event to the function registered in its slot. The
// view's flags are saved at the first choice and put back at the end. A caller must have its copy
// made before it marks a change or rewrites an alignment.
#define MSG_COPIA_IMPOSIBLE "#2161#"
#define MSG_BORRADO_IMPOSIBLE "#2162#"
#define MSG_RESTAURACION_FALLIDA "#2163#"
#define MSG_CAMBIOS_DESCARTADOS "#2164#"

// 0 is no period open, 1 a period with copies but no change marked, 2 a period with changes.
// Undoing copies files back in state 2 and merely deletes the copies in state 1.
uint8_t vdefCambiosArmLos = 0;

namespace {

std::vector<std::string> s_copiadas;   // file names copied in the open period
// Kept apart from the floor so that closing a period works on the folder where the copies were
// made.
std::string s_obra;                    // the job they belong to
// One deletion warning is enough for a run over many files; the public functions clear this before
// they start deleting.
BOOL s_borrado_avisado = FALSO;

const char *obra_de(planta_uni_t *planta)
{
    const obra_t *o = planta != NULL ? pl_obra(planta) : NULL;
    return o != NULL && o->nombre != NULL ? o->nombre : NULL;
}

std::string nombre_malla(int nMalla)
{
    char n[16];
    // Padded to three digits: mesh 7 gives MA007.ALO, and mesh 1234 gives MA1234.ALO.
    snprintf(n, sizeof n, "MA%03d.ALO", nMalla);
    return n;
}

std::string nombre_punzonamiento(const char *obra)
{
    char *b = vdir_componentes_ruta(obra, 4);
    std::string r = std::string(b != NULL ? b : "") + ".PUL";
    if (b != NULL) cad_libera(b);
    return r;
}

std::string ruta(const char *obra, const char *carpeta, const std::string &nombre)
{
    char *r = opath_ruta_fichero(obra, carpeta, nombre.c_str(), FALSO);
    // A path that cannot be built becomes an empty string, which the callers test for and borra
    // takes as nothing to delete.
    std::string s = r != NULL ? r : "";
    free(r);
    return s;
}

// The files of the floor's meshes and the punching file (the stale copies
// a new period clears).
std::vector<std::string> ficheros_de_la_planta(planta_uni_t *planta, const char *obra)
{
    std::vector<std::string> r;
    for (uint32_t e : dap_lista_mallas(planta != NULL ? pl_panyos(planta) : NULL, CIERTO))
        r.push_back(nombre_malla((int)(e & 0xFFFF)));
    r.push_back(nombre_punzonamiento(obra));
    return r;
}

BOOL borra(const std::string &r)
{
    // A file that is not there counts as deleted, so callers can pass names without checking them
    // first.
    if (r.empty() || !vdir_existe_fichero(r.c_str())) return CIERTO;
    if (vdir_remove(r.c_str()) == 0) return CIERTO;
    if (!s_borrado_avisado) aviso_interno(MSG_BORRADO_IMPOSIBLE, FALSO, r.c_str());
    s_borrado_avisado = CIERTO;
    return FALSO;
}

BOOL graba_diario(const char *obra)
{
    const std::string d = ruta(obra, "TMP", MAL_DIARIO);
    if (d.empty()) return FALSO;
    const std::string temporal = d + "$";   // written whole, then renamed over the journal
    FILE *f = lc_fopen_sin_control(temporal.c_str(), "wb");
    if (f == NULL) return FALSO;
    BOOL bien = CIERTO;
    // The journal is written afresh from the whole list; after a failed write the remaining names
    // are skipped.
    for (const std::string &n : s_copiadas) bien = bien && fprintf(f, "%s\r\n", n.c_str()) > 0;
    // Buffered writes can fail as late as the flush or the close, for instance on a full disk, so
    // both results count before the rename. If anything fails, the previous journal stays as it
    // was.
    if (fflush(f) != 0) bien = FALSO;
    if (fclose(f) != 0) bien = FALSO;
    if (bien) bien = vdir_rename(temporal.c_str(), d.c_str()) == 0;
    if (!bien) vdir_remove(temporal.c_str());
    return bien;
}

std::vector<std::string> lee_diario(const char *obra)
{
    // A missing journal gives an empty list, the same as an empty one.
    std::vector<std::string> r;
    const std::string d = ruta(obra, "TMP", MAL_DIARIO);
    FILE *f = d.empty() ? NULL : lc_fopen_sin_control(d.c_str(), "rb");
    if (f == NULL) return r;
    char linea[64];
    while (fgets(linea, sizeof linea, f) != NULL && r.size() < 1000) {
        std::string n = linea;
        while (!n.empty() && (n.back() == '\n' || n.back() == '\r' || n.back() == 0x1A)) n.pop_back();
        // only names this module writes: no folders
        if (!n.empty() && n.size() <= 12 && n.find_first_of("\\/:") == std::string::npos) r.push_back(n);
    }
    fclose(f);
    return r;
}

// Restores the copies of nombres; the journal goes when all came back.
void restaura(const char *obra, const std::vector<std::string> &nombres)
{
    BOOL todas = CIERTO;
    for (const std::string &n : nombres) {
        const std::string copia = ruta(obra, "TMP", n), resultado = ruta(obra, "RES", n);
        // The journal is written before the copy is made, so a name without a copy belongs to a
        // file that was not changed yet. It is passed over and does not count as a failure.
        if (copia.empty() || !vdir_existe_fichero(copia.c_str())) continue;
        if (!fich_copia_sustituyendo(copia.c_str(), resultado.c_str())) {
            aviso_interno(MSG_RESTAURACION_FALLIDA, FALSO, resultado.c_str());
            todas = FALSO;
            continue;   // the copy stays for the next load
        }
        // The copy goes once its file is back in RES, not before.
        if (!borra(copia)) todas = FALSO;
    }
    // If anything failed the journal stays, and the next load tries again with the copies that are
    // left.
    if (todas) borra(ruta(obra, "TMP", MAL_DIARIO));
}

void cierra_periodo(void)
{
    s_copiadas.clear();
    s_obra.clear();
    vdefCambiosArmLos = 0;
}

}  // namespace

/* ---------------------------------------------------------------- the edit state */

BOOL mal_copia_antes_de_cambiar(int nMalla, BOOL punzonamiento, planta_uni_t *planta)
{
    if (punzonamiento) ASERTO_TEXTO(nMalla == 0, "nMalla == 0");
    else ASERTO_TEXTO(nMalla >= 0, "nMalla >= 0");
    const char *obra = obra_de(planta);
    if (obra == NULL || (!punzonamiento && nMalla < 0)) return FALSO;
    // First call of a period: old copies of the floor's files are cleared before new ones are
    // made, so that none of them can later be taken for a copy of this period.
    if (vdefCambiosArmLos == 0) {
        s_borrado_avisado = FALSO;
        for (const std::string &n : ficheros_de_la_planta(planta, obra)) borra(ruta(obra, "TMP", n));
        s_copiadas.clear();
        s_obra = obra;
        vdefCambiosArmLos = 1;
    }
    const std::string nombre = punzonamiento ? nombre_punzonamiento(obra) : nombre_malla(nMalla);
    for (const std::string &n : s_copiadas)
        if (n == nombre) return CIERTO;   // one copy a period, taken before its first change
    const std::string resultado = ruta(obra, "RES", nombre), copia = ruta(obra, "TMP", nombre);
    if (resultado.empty() || !vdir_existe_fichero(resultado.c_str())) return CIERTO;   // nothing to keep
    // Listed first because the journal is written from this list. The order is journal, then copy,
    // then the caller's change, so a run that stops at any point leaves either an untouched file
    // or a copy the journal names.
    s_copiadas.push_back(nombre);
    char *tmp = opath_ruta_fichero(obra, "TMP", NULL, FALSO);   // made here, never ending the program
    if (tmp != NULL && !vdir_existe_fichero(tmp)) vdir_mkdir(tmp);
    free(tmp);
    if (copia.empty() || !graba_diario(obra) || !fich_copia_sustituyendo(resultado.c_str(), copia.c_str())) {
        // Takes the name out again and rewrites the journal without it. The FALSO returned tells
        // the caller to leave the file alone.
        s_copiadas.pop_back();
        if (!copia.empty()) graba_diario(obra);
        aviso_interno(MSG_COPIA_IMPOSIBLE, FALSO, resultado.c_str());
        return FALSO;
    }
    return CIERTO;
}

void mal_marca_cambio(void)
{
    // A change without an open period would have no copy behind it, so mal_copia_antes_de_cambiar
    // must have run first.
    ASERTO_TEXTO(vdefCambiosArmLos != 0, "vdefCambiosArmLos != 0");
    vdefCambiosArmLos = 2;
}

void mal_borra_copias(planta_uni_t *planta)
{
    const char *obra = !s_obra.empty() ? s_obra.c_str() : obra_de(planta);
    if (obra != NULL) {
        s_borrado_avisado = FALSO;
        borra(ruta(obra, "TMP", MAL_DIARIO));   // first: the copies are no longer to be restored
        // The period's own names are joined to the floor's present ones, so the copy of a mesh no
        // longer in the panel list goes as well.
        std::vector<std::string> nombres = s_copiadas;
        for (const std::string &n : ficheros_de_la_planta(planta, obra)) nombres.push_back(n);
        for (const std::string &n : nombres) borra(ruta(obra, "TMP", n));
    }
    cierra_periodo();
}

void mal_restaura_copias(planta_uni_t *planta)
{
    if (vdefCambiosArmLos == 0) return;
    // No change was marked, so the files in RES still stand and the copies can simply go.
    if (vdefCambiosArmLos == 1) {
        mal_borra_copias(planta);
        return;
    }
    const char *obra = !s_obra.empty() ? s_obra.c_str() : obra_de(planta);
    if (obra != NULL) {
        s_borrado_avisado = FALSO;
        const std::string o = obra;
        restaura(o.c_str(), s_copiadas);
    }
    // The period ends in memory even if a file could not be restored; its copy and the journal
    // stay on disk for mal_al_cargar_grupo.
    cierra_periodo();
}

void mal_al_cargar_grupo(planta_uni_t *planta)
{
    if (vdefCambiosArmLos != 0) return;   // a period of this run is open
    const char *obra = obra_de(planta);
    if (obra == NULL) return;
    // Closing a period deletes the journal unless a file failed, so one found here was left by a
    // run that was cut short or by a restore that did not finish.
    const std::string d = ruta(obra, "TMP", MAL_DIARIO);
    if (d.empty() || !vdir_existe_fichero(d.c_str())) return;
    s_borrado_avisado = FALSO;
    // The names come from the journal on disk, since the list in memory is empty while no period
    // is open.
    restaura(obra, lee_diario(obra));
    aviso_interno(MSG_CAMBIOS_DESCARTADOS, FALSO);
}

int mal_num_copias(void) { return (int)s_copiadas.size(); }

/* ---------------------------------------------------------------- write-back */

BOOL mal_graba_barras_alineacion(int nAlin, char HoV, char IoS, int tipo, const fal_t *lista, int nGrupo)
{
    if (tipo < 0 || tipo > 2) {
        aviso_interno("Tipo de losa %d en la grabacion de barras", FALSO, tipo);
        return FALSO;
    }
    // Marked before the deletion, because the alignment differs from its copy from then on; a
    // failure further down must still lead to a restore.
    mal_marca_cambio();
    if (!fal_borra_alineacion(nAlin, HoV, IoS)) return FALSO;
    for (const fal_t *b = lista; b != NULL; b = b->sig) {
        const char clase = tipo == 2 ? 'R' : 'L';
        // For types 0 and 1 the spacing is stored multiplied by 5, so cada 4 goes out as 20; type
        // 2 passes its value unchanged.
        const int cada = tipo == 2 ? b->cada : b->cada * 5;
        // Bars whose grupoI is nGrupo are written with modo 2; with nGrupo 0 or less all of them
        // get modo 1.
        const int modo = nGrupo > 0 && nGrupo == b->grupoI ? 2 : 1;
        // A failed add returns at once, with the old bars deleted and the earlier new ones
        // written; the period's copy holds the alignment as it was.
        if (!fal_anyade_barra(nAlin, HoV, IoS, b->indDiam, cada, b->pataI, b->pataD, b->xgi, b->ygi, b->xgd, b->ygd,
                             b->grupoI, b->grupoD, b->numero_en_paquete, clase, b->lin_agrup[0], b->lin_agrup[1],
                             b->lin_agrup[2], b->lin_agrup[3], modo, b->nAgrupacion, -1, -1, b->patI_desnivel,
                             b->patD_desnivel, b->con_texto))
            return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- XOR marks */

void gguardar_xor(int16_t color)
{
    // Saves the graphic state and leaves it changed, so the caller must finish with greponer.
    gguardar();
    gmodo_xor();
    ggrosor(1);
    gcolor(color);
    d_ClipPantalla();
}

namespace {

// The segment a-b of the model in screen pixels, moved desp pixels aside.
void linea_pixels(punto_t a, punto_t b, double desp)
{
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    esc_PuntoAPixelsReal(&x1, &y1);
    esc_PuntoAPixelsReal(&x2, &y2);
    // The shift is made after the change to pixels, so the gap between a bar's two lines is the
    // same at any zoom. From (0,0) to (10,0), desp 1 moves both ends to y = 1.
    if (desp != 0) {
        const double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
        if (l <= 0) return;
        const double nx = -dy / l * desp, ny = dx / l * desp;
        x1 += nx, x2 += nx, y1 += ny, y2 += ny;
    }
    d_linea_clip(x1, y1, x2, y2);
}

// Position parameter of the foot of p on a-b.
double parametro_en(punto_t p, punto_t a, punto_t b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    // Not limited to 0..1: a foot beyond either end gives a value outside, which the caller uses
    // to tell that the limit is not crossed. A segment of no length gives 0.
    return l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
}

}  // namespace

int mal_dibuja_barra_xor(const punto_t *ganchoInicio, punto_t inicio, punto_t *fin, const punto_t *ganchoFin,
                         const punto_t *limites, const double *ganchos, int tipo, int16_t color, int lado,
                         BOOL ajustar)
{
    // Drawn in exclusive-or, so a second call with the same values erases the first. The value
    // returned says whether the band crosses a limit, and *fin changes just when it does and
    // ajustar is set.
    if (fin == NULL) return 0;
    punto_t hasta = *fin, punta{};
    int cruza = 0;
    if (tipo == MAL_XOR_BANDA && limites != NULL) {
        const double dx = fin->x - inicio.x, dy = fin->y - inicio.y, l = std::hypot(dx, dy);
        // Here 1 stands for limites[0], 0 for limites[1] and -1 for none. So lado 1 tries the
        // first limit, lado 0 the second, and lado -1 both, the first one winning.
        const int lados[2] = {lado == 0 ? 0 : 1, lado == -1 ? 0 : -1};
        for (int k : lados) {
            if (k < 0 || l <= 0) continue;
            const punto_t limite = k == 1 ? limites[0] : limites[1];
            const double t = parametro_en(limite, inicio, *fin);
            // Strictly between the ends; written as a negation so that a value that is not a
            // number is rejected too.
            if (!(t > 0 && t < 1)) continue;
            cruza = 1;
            hasta = {inicio.x + t * dx, inicio.y + t * dy};
            const double g = ganchos != NULL ? ganchos[k == 1 ? 0 : 1] : 0;
            // The hook stands square to the band at the limit, on its left. From (0,0) to (10,0)
            // with t = 0.6 and g = 0.2, hasta is (6,0) and punta (6,0.2).
            punta = {hasta.x - g * dy / l, hasta.y + g * dx / l};
            if (ajustar) {
                // The corrected end stops MAL_XOR_RECORTE short of the limit; dividing by l turns
                // that length into a share of the band.
                const double tt = t - MAL_XOR_RECORTE / l;
                *fin = {inicio.x + tt * dx, inicio.y + tt * dy};
            }
            break;
        }
    }
    // The crossing and the corrected end are worked out before this, so callers get them even with
    // nothing to draw on.
    if (vplan_salida_actual() == NULL) return cruza;
    // A band swaps between its two colours, taking the one it was not given; other kinds are drawn
    // in the colour passed.
    const int16_t tinta = tipo == MAL_XOR_BANDA
                              ? (color == MAL_XOR_COLOR_BANDA ? MAL_XOR_COLOR_BANDA_OTRO : MAL_XOR_COLOR_BANDA)
                              : color;
    gguardar_xor(tinta);
    if (tipo == MAL_XOR_LINEA) {
        linea_pixels(inicio, hasta, 0);
    } else {
        // Two lines one pixel either side of the axis make the bar, and a band adds the axis
        // itself. When it is cut at a limit, the hook at the cut replaces the one at the far end.
        linea_pixels(inicio, hasta, -1);
        linea_pixels(inicio, hasta, 1);
        if (tipo == MAL_XOR_BANDA) linea_pixels(inicio, hasta, 0);
        if (cruza && (punta.x != hasta.x || punta.y != hasta.y)) linea_pixels(hasta, punta, 0);
        if (ganchoInicio != NULL) linea_pixels(inicio, *ganchoInicio, 0);
        if (ganchoFin != NULL && !cruza) linea_pixels(*fin, *ganchoFin, 0);
    }
    greponer();
    return cruza;
}

void mal_resalta_barra(const fal_t *barra, const punto_t *extremos)
{
    if (barra == NULL || extremos == NULL) return;
    // A copy, because the drawing function takes the end by pointer. Calling again with the same
    // bar and points removes the highlight.
    punto_t fin = extremos[2];
    mal_dibuja_barra_xor(barra->pataI != 0 ? &extremos[0] : NULL, extremos[1], &fin,
                         barra->pataD != 0 ? &extremos[3] : NULL, NULL, NULL, MAL_XOR_RESALTE,
                         dap_color_diametro(-1, barra->indDiam), -1, FALSO);
}

/* ---------------------------------------------------------------- the modification operation */

rect16_t mal_rect_dialogos_planta(void)
{
    // Turns a position counted from the bottom into one counted from the top: height 600, panel at
    // 50 and 400 tall give 600 - 50 - 400 = 150, and a last row of 549.
    const int16_t arriba = (int16_t)(d_YSIZE() - d_PANTY() - d_PANTYSIZE());
    return {d_PANTX(), arriba, (int16_t)(d_PANTX() + d_PANTXSIZE() - 1), (int16_t)(arriba + d_PANTYSIZE() - 1)};
}

opc_vis_arm_modarml_t *opc_vis_arm_modarml = NULL;
// Not NULL while a view is waiting to be put back; that also keeps a second choice from saving
// over it.
mal_vista_t *mal_vista_guardada = NULL;
uint8_t mal_subcomando = 0;
// -1 not opened yet or closed again, 0 tried and failed, 1 open. At 0 the files are not tried
// again on the next event.
int8_t mal_ficheros_losas = -1;

namespace {

// One of the two handlers is set, since registering either kind clears the other; the one with
// modo lets a single function serve several sub-commands.
struct ranura_t {
    mal_manejador_t manejador;
    mal_manejador_modo_t manejador_modo;
    int modo;
    mal_redibujo_t redibujo;
};

// Slot 0 stays empty, because registration takes numbers from 1; llama_subcomando falls back on it
// for a number out of range.
ranura_t s_ranuras[MAL_NUM_SUBCOMANDOS + 1];
BOOL s_subcomandos_iniciados = FALSO;
std::vector<void (*)(void)> s_reinicios;
std::vector<void (*)(void)> s_liberadores_agrupacion;

// The button of sub-command n is item n + 3, so 1 is item 4 and 11 is item 14, just before the
// cancel button.
enum { IT_LONGITUDINALES = 0, IT_TRANSVERSALES = 1, IT_SUPERIORES = 2, IT_INFERIORES = 3, IT_PRIMER_BOTON = 4,
       IT_CANCELAR = 15 };

// The job's slab result files: the alignments and stretches the bar
// sub-commands pick on (the geometry set is enough).
int abre_ficheros_losas(planta_uni_t *planta)
{
    const char *obra = obra_de(planta);
    return obra != NULL && ldib_abre_ficheros_geometria(obra) == 1 ? 1 : 0;
}

void cierra_ficheros_losas(void) { ldib_cierra_ficheros(); }

BOOL hay_fichero_punzonamiento(planta_uni_t *planta)
{
    const char *obra = obra_de(planta);
    if (obra == NULL) return FALSO;
    const std::string r = ruta(obra, "RES", nombre_punzonamiento(obra));
    return !r.empty() && vdir_existe_fichero(r.c_str());
}

void cierra_si_abiertos(void)
{
    if (mal_ficheros_losas > 0) cierra_ficheros_losas();
    mal_ficheros_losas = -1;
}

mal_vista_t vista_actual(const opciones_vistas_armados_t *v)
{
    return mal_vista_t{v->ver_longitudinales,     v->ver_transversales,           v->ver_superiores,
                       v->ver_inferiores,         v->ver_armaduras_refuerzo,      v->ver_armaduras_punzonamiento,
                       v->ver_diametro_punzonamiento};
}

BOOL vistas_iguales(const mal_vista_t &a, const mal_vista_t &b)
{
    // Flags are compared as yes or no, since two different non-zero values both mean shown.
    return (a.ver_longitudinales != 0) == (b.ver_longitudinales != 0) &&
           (a.ver_transversales != 0) == (b.ver_transversales != 0) &&
           (a.ver_superiores != 0) == (b.ver_superiores != 0) && (a.ver_inferiores != 0) == (b.ver_inferiores != 0) &&
           (a.ver_armaduras_refuerzo != 0) == (b.ver_armaduras_refuerzo != 0) &&
           (a.ver_armaduras_punzonamiento != 0) == (b.ver_armaduras_punzonamiento != 0) &&
           (a.ver_diametro_punzonamiento != 0) == (b.ver_diametro_punzonamiento != 0);
}

// What the modification's record asks the view to show.
mal_vista_t vista_pedida(BOOL refuerzo)
{
    const opc_vis_arm_modarml_t *o = opc_vis_arm_modarml;
    return mal_vista_t{o->longitudinales != 0,          o->transversales != 0,
                       o->superiores != 0,              o->inferiores != 0,
                       refuerzo,                        o->armaduras_punzonamiento != 0,
                       o->diametro_punzonamiento != 0};
}

void pon_vista(opciones_vistas_armados_t *v, const mal_vista_t &m)
{
    v->ver_longitudinales = m.ver_longitudinales;
    v->ver_transversales = m.ver_transversales;
    v->ver_superiores = m.ver_superiores;
    v->ver_inferiores = m.ver_inferiores;
    v->ver_armaduras_refuerzo = m.ver_armaduras_refuerzo;
    v->ver_armaduras_punzonamiento = m.ver_armaduras_punzonamiento;
    v->ver_diametro_punzonamiento = m.ver_diametro_punzonamiento;
}

int16_t elige_subcomando(qdlog, qitem item, qevt)
{
    // Reverses the n + 3 numbering: item 4 chooses sub-command 1. Ending with 1 is how
    // mal_dialogo_subcomandos tells a choice from a cancel.
    mal_subcomando = (uint8_t)(dlg_GetIdItem(item) - 3);
    dlg_TerminaDlog(1);
    return 1;
}

int llama_subcomando(int tecla, int evento, planta_uni_t *planta)
{
    const ranura_t &r = s_ranuras[mal_subcomando <= MAL_NUM_SUBCOMANDOS ? mal_subcomando : 0];
    if (r.manejador_modo != NULL) return r.manejador_modo(tecla, evento, planta, r.modo);
    if (r.manejador != NULL) return r.manejador(tecla, evento, planta);
    return 0;   // an empty slot is never chosen: its button is disabled
}

// Ends the operation: files closed, the view as it was.
int termina(void)
{
    cierra_si_abiertos();
    // Must come before the number is cleared, because restoring the view asks whether the
    // sub-command was 11.
    mal_restaura_vista();
    mal_subcomando = 0;
    return -1;
}

}  // namespace

void mal_registra_subcomando(int n, mal_manejador_t manejador, mal_redibujo_t redibujo)
{
    ASERTO_TEXTO(n >= 1 && n <= MAL_NUM_SUBCOMANDOS, "n >= 1 && n <= MAL_NUM_SUBCOMANDOS");
    if (n < 1 || n > MAL_NUM_SUBCOMANDOS) return;
    s_ranuras[n] = ranura_t{manejador, NULL, 0, redibujo};
}

void mal_registra_subcomando_modo(int n, mal_manejador_modo_t manejador, int modo, mal_redibujo_t redibujo)
{
    ASERTO_TEXTO(n >= 1 && n <= MAL_NUM_SUBCOMANDOS, "n >= 1 && n <= MAL_NUM_SUBCOMANDOS");
    if (n < 1 || n > MAL_NUM_SUBCOMANDOS) return;
    s_ranuras[n] = ranura_t{NULL, manejador, modo, redibujo};
}

BOOL mal_hay_subcomando(int n)
{
    if (n < 1 || n > MAL_NUM_SUBCOMANDOS) return FALSO;
    return s_ranuras[n].manejador != NULL || s_ranuras[n].manejador_modo != NULL;
}

void mal_registra_reinicio(void (*reinicio)(void))
{
    for (auto f : s_reinicios)
        if (f == reinicio) return;
    if (reinicio != NULL) s_reinicios.push_back(reinicio);
}

void mal_registra_libera_agrupacion(void (*libera)(void))
{
    for (auto f : s_liberadores_agrupacion)
        if (f == libera) return;
    if (libera != NULL) s_liberadores_agrupacion.push_back(libera);
}

void mal_inicia_subcomandos(void)
{
    // The modules register once a run; later calls leave the slots alone, including any registered
    // since.
    if (s_subcomandos_iniciados) return;
    s_subcomandos_iniciados = CIERTO;
    malbarra_registra_subcomandos();   // 1 and 8: bars, bundles and hooks
    // 2 to 7: the grouping label, the bundle editor, the extension, the bar edits
    maledita_registra_subcomandos();   // 2, 5, 6, 7: the label, bar ends, new and deleted bars
    malexten_registra_subcomandos();   // 4: a grouping extended across alignments
    malpaq_registra_subcomandos();     // 3: the bundle editor

    // 9 to 11: laps and punching
    lneg_registra_subcomandos();   // 9 and 10: lap polylines
    mp_registra_subcomandos();     // 11: punching reinforcement

}

void mal_crea_opciones_vista(void)
{
    if (opc_vis_arm_modarml != NULL) return;
    opc_vis_arm_modarml = (opc_vis_arm_modarml_t *)mem_calloc(1, sizeof(opc_vis_arm_modarml_t));
    // One of each pair starts set, as mal_cara_y_direccion asserts that exactly one direction and
    // one face are chosen.
    opc_vis_arm_modarml->longitudinales = 1;
    opc_vis_arm_modarml->superiores = 1;
}

void mal_libera_opciones_vista(void)
{
    malbarra_libera_dialogos();   // the data dialogs kept for the run
    if (opc_vis_arm_modarml != NULL) mem_free(opc_vis_arm_modarml);
    opc_vis_arm_modarml = NULL;
    if (mal_vista_guardada != NULL) mem_free(mal_vista_guardada);
    mal_vista_guardada = NULL;
}

void mal_cara_y_direccion(char *IoS, char *HoV)
{
    ASERTO_PUNTERO(opc_vis_arm_modarml);
    if (opc_vis_arm_modarml == NULL) mal_crea_opciones_vista();
    const opc_vis_arm_modarml_t *o = opc_vis_arm_modarml;
    if (o->inferiores) ASERTO_TEXTO(o->superiores == FALSO, "opc_vis_arm_modarml->superiores == FALSO");
    else ASERTO_TEXTO(o->superiores == CIERTO, "opc_vis_arm_modarml->superiores == CIERTO");
    if (o->transversales) ASERTO_TEXTO(o->longitudinales == FALSO, "opc_vis_arm_modarml->longitudinales == FALSO");
    else ASERTO_TEXTO(o->longitudinales == CIERTO, "opc_vis_arm_modarml->longitudinales == CIERTO");
    if (IoS != NULL) *IoS = o->inferiores ? 'I' : 'S';
    if (HoV != NULL) *HoV = o->longitudinales ? 'H' : 'V';
}

void mal_reinicia_seleccion(void)
{
    mal_sel_reinicia();
    for (auto f : s_reinicios) f();
    ope_nueva_operacion = 1;
    // Leaves mal_ficheros_losas at -1 if the files were open, so mal_operacion opens them again on
    // its next event.
    cierra_si_abiertos();
}

void mal_libera_dialogos_agrupacion(void)
{
    for (auto f : s_liberadores_agrupacion) f();
}

void mal_restaura_vista(void)
{
    ASERTO_TEXTO(opc_vis_arm_modarml != NULL, "opc_vis_arm_modarml != NULL");
    if (mal_vista_guardada == NULL || opc_vis_arm_modarml == NULL || !confgce_existe()) return;
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    const mal_vista_t g = *mal_vista_guardada;
    pon_vista(v, g);
    const opc_vis_arm_modarml_t *o = opc_vis_arm_modarml;
    // Redraws when the saved view differs from what the sub-command had asked for. Reinforcement
    // was shown for all sub-commands but 11, which is why its flag is compared with the number.
    const BOOL redibujar = (g.ver_longitudinales != 0) != (o->longitudinales != 0) ||
                           (g.ver_transversales != 0) != (o->transversales != 0) ||
                           (g.ver_superiores != 0) != (o->superiores != 0) ||
                           (g.ver_inferiores != 0) != (o->inferiores != 0) ||
                           (g.ver_armaduras_punzonamiento != 0) != (o->armaduras_punzonamiento != 0) ||
                           (g.ver_diametro_punzonamiento != 0) != (o->diametro_punzonamiento != 0) ||
                           (g.ver_armaduras_refuerzo != 0) != (mal_subcomando != 11);
    // Released before the redraw, so the next choice of a sub-command saves the view anew.
    mem_free(mal_vista_guardada);
    mal_vista_guardada = NULL;
    if (redibujar) ls_redibuja();
}

void mal_dialogo_subcomandos(int ficherosLosas, planta_uni_t *planta)
{
    mal_inicia_subcomandos();
    mal_crea_opciones_vista();
    ope_nueva_operacion = 1;
    qdlog d = res_LeeDialogo(MAL_RECURSOS, MAL_DIALOGO_SUBCOMANDOS, RES_IDIOMA_DEFECTO);
    if (d == NULL) {
        mal_subcomando = 0;
        return;
    }
    opc_vis_arm_modarml_t *o = opc_vis_arm_modarml;
    dlg_MarcaRadioId(d, o->longitudinales ? IT_LONGITUDINALES : IT_TRANSVERSALES);
    dlg_MarcaRadioId(d, o->superiores ? IT_SUPERIORES : IT_INFERIORES);
    const BOOL punzonamiento = hay_fichero_punzonamiento(planta);
    for (int n = 1; n <= MAL_NUM_SUBCOMANDOS; n++) {
        qitem b = dlg_GetItem(d, (int16_t)(n + 3));
        dlg_SetFuncItem(b, elige_subcomando);
        // Sub-commands 1 to 8 need the slab results open, 9 and 10 do not, and 11 needs the job's
        // punching file.
        BOOL habilitado = n <= 8 ? ficherosLosas > 0 : CIERTO;
        if (n == 11 && !punzonamiento) habilitado = FALSO;
        // a slot no module fills cannot be chosen
        dlg_HabilitaItem(b, habilitado && mal_hay_subcomando(n));
    }
    dlg_IgualaAnchoBotones(d, IT_PRIMER_BOTON, IT_PRIMER_BOTON + MAL_NUM_SUBCOMANDOS - 1);
    for (int16_t i = IT_PRIMER_BOTON; i <= IT_CANCELAR; i++) dlg_CentraItem(d, dlg_GetItem(d, i));
    const int16_t fin = dlg_EjecutaDlog(d);
    if (fin == 1 && mal_subcomando >= 1 && mal_subcomando <= MAL_NUM_SUBCOMANDOS) {
        // Sub-command 11 ignores the radio buttons; mal_vista_subcomando fills the same fields
        // from the view. For the others the opposite flag is derived, which keeps exactly one of
        // each pair set.
        if (mal_subcomando != 11) {
            o->longitudinales = dlg_ItemMarcado(dlg_GetItem(d, IT_LONGITUDINALES)) ? 1 : 0;
            o->transversales = !o->longitudinales;
            o->superiores = dlg_ItemMarcado(dlg_GetItem(d, IT_SUPERIORES)) ? 1 : 0;
            o->inferiores = !o->superiores;
        }
        mal_vista_subcomando();
    } else {
        // A cancel also drops the sub-command that was active, and mal_operacion then ends the
        // operation.
        mal_subcomando = 0;
    }
    dlg_LiberaDlog(d);
}

void mal_vista_subcomando(void)
{
    mal_crea_opciones_vista();
    if (!confgce_existe()) return;
    opc_vis_arm_modarml_t *o = opc_vis_arm_modarml;
    opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
    // Saved once an operation: going from one sub-command to another keeps the view from before
    // the first.
    if (mal_vista_guardada == NULL) {
        mal_vista_guardada = (mal_vista_t *)mem_calloc(1, sizeof(mal_vista_t));
        *mal_vista_guardada = vista_actual(v);
    }
    BOOL refuerzo;
    if (mal_subcomando == 11) {
        // Punching keeps the bar flags the view has, adds its own two and hides the reinforcement;
        // the other sub-commands do the reverse with those three.
        o->longitudinales = v->ver_longitudinales != 0;
        o->transversales = v->ver_transversales != 0;
        o->superiores = v->ver_superiores != 0;
        o->inferiores = v->ver_inferiores != 0;
        o->armaduras_punzonamiento = o->diametro_punzonamiento = 1;
        refuerzo = FALSO;
    } else {
        o->armaduras_punzonamiento = o->diametro_punzonamiento = 0;
        refuerzo = CIERTO;
    }
    const mal_vista_t pedida = vista_pedida(refuerzo);
    // Avoids a redraw when the view already shows what is wanted, except that for sub-commands
    // other than 11 a displacement reported by dal_hubo_desplazamiento forces one.
    if (!vistas_iguales(vista_actual(v), pedida) || (mal_subcomando != 11 && dal_hubo_desplazamiento())) {
        pon_vista(v, pedida);
        ls_redibuja();
    }
}

int mal_operacion(char tecla, int evento, void *p)
{
    planta_uni_t *planta = static_cast<planta_uni_t *>(p);
    // Event -1 ends the operation. The sub-command hears of it first, while its files and the view
    // are still in place; then the grouping dialogs go, and termina closes up.
    if (evento == -1) {
        if (mal_subcomando == 0) {
            ERROR_INTERNO();
            if (opc_vis_arm_modarml != NULL) mal_restaura_vista();
            return -1;
        }
        llama_subcomando(tecla, -1, planta);
        mal_libera_dialogos_agrupacion();
        return termina();
    }
    if (mal_ficheros_losas < 0) mal_ficheros_losas = (int8_t)abre_ficheros_losas(planta);
    if (mal_subcomando == 0) {
        mal_crea_opciones_vista();
        mal_dialogo_subcomandos(mal_ficheros_losas, planta);
        if (mal_subcomando == 0) return termina();
    }
    const int r = llama_subcomando(tecla, evento, planta);
    if (r == 0) {
        // The handler may have closed the slab files, for instance through mal_reinicia_seleccion,
        // and the dialog needs to know whether they are open to enable its buttons.
        if (mal_ficheros_losas < 0) mal_ficheros_losas = (int8_t)abre_ficheros_losas(planta);
        // A result of 0 means the sub-command is done, so another is offered; the one chosen
        // starts with the next event, not with this one.
        mal_dialogo_subcomandos(mal_ficheros_losas, planta);
        if (mal_subcomando == 0) return termina();
    }
    if (r == -1) mal_subcomando = 0;
    return r;
}

void mal_redibuja_subcomando(planta_uni_t *planta)
{
    if (mal_subcomando < 1 || mal_subcomando > MAL_NUM_SUBCOMANDOS) return;
    // The redraw function is optional, so a registered slot may still have none.
    if (s_ranuras[mal_subcomando].redibujo != NULL) s_ranuras[mal_subcomando].redibujo(planta);
}
