// ligulos.cpp - the equalization-line operation (see ligulos.h).
#define MODULO_FUENTE "ligulos (UNIDIR)"

#include "ligulos.h"

#include <climits>
#include <cmath>
#include <map>
#include <tuple>
#include <cstdio>
#include <vector>

#include "array.h"
#include "atrib.h"
#include "bigpilar.h"
#include "confgce.h"
#include "dibplant.h"
#include "dlgigual.h"
#include "dlginfo.h"
#include "escalas.h"
#include "ligu.h"
#include "liglodlg.h"
#include "ligulose.h"
#include "linestat.h"
#include "listas.h"
#include "losacarm.h"
#include "mensajes.h"
#include "menutext.h"
#include "obra.h"
#include "ope.h"
#include "panyo.h"
#include "opetras.h"
#include "planta.h"
#include "primitiv.h"
#include "undoredo.h"
#include "zonas.h"
#include "uni.h"
#include "unrece.h"
#include "veassert.h"

#define LIGULOS_INDICACION "#1351#"
#define LIGULOS_TEXTO_UNDO "#23#"

static linea_igualacion_t *s_linea_iluminada_a_borrar = NULL;
static BOOL s_indicacion_pendiente = CIERTO;
static BOOL s_avisada_posicion = FALSO;

static opc_lineas_igualacion_t *opciones(void) { return confgce_opciones_lineas_igualacion(); }

void ligulos_pide_indicacion(void) { s_indicacion_pendiente = CIERTO; }
BOOL ligulos_indicacion_pendiente(void) { return s_indicacion_pendiente; }
BOOL ligulos_toma_indicacion(void)
{
    const BOOL pendiente = s_indicacion_pendiente;
    s_indicacion_pendiente = FALSO;
    return pendiente;
}
const linea_igualacion_t *ligulos_linea_iluminada(void) { return s_linea_iluminada_a_borrar; }

/* ---------------------------------------------------------------- which lines */

BOOL ligulos_linea_visible(int32_t posicion, int32_t tipo, uint32_t estado, planta_uni_t *planta)
{
    ASERTO(posicion >= 0 && posicion <= 3);
    if (estado == 8) {
        BOOL naceAlguno = FALSO, hayAlgunoQueNoNace = FALSO;
        lista_t *pilares = planta != NULL ? pl_pilares(planta) : NULL;
        for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
            if (bp_dib((const bigpilar_t *)l_dato(n)) == NACE)
                naceAlguno = CIERTO;
            else
                hayAlgunoQueNoNace = CIERTO;
        }
        return posicion <= 1 ? hayAlgunoQueNoNace : naceAlguno;
    }
    return tipo == LIGLODLG_TODAS || tipo == posicion;
}

static BOOL posicion_valida(const linea_igualacion_t *l)
{
    if (l != NULL && l->posicion >= 0 && l->posicion <= 3) return CIERTO;
    if (l != NULL && !s_avisada_posicion) {
        s_avisada_posicion = CIERTO;
        aviso_interno("L\xA1nea de igualaci\xA2n con posici\xA2n %d no v\xA0lida: no se dibuja", FALSO,
                      (int)l->posicion);
    }
    return FALSO;
}

/* ---------------------------------------------------------------- drawing */

static void linea_pixels(punto_t a, punto_t b)
{
    esc_PuntoAPixels(&a.x, &a.y);
    esc_PuntoAPixels(&b.x, &b.y);
    const uint8_t gruesa = s_linea_gruesa_xor;
    s_linea_gruesa_xor = 0;
    dp_linea_doble_pixels(&a, &b);
    s_linea_gruesa_xor = gruesa;
}

static void segmento(const punto_t &a, const punto_t &b)
{
    double x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    d_linea_clip(x1, d_YSIZE() - 1 - y1, x2, d_YSIZE() - 1 - y2);
}

void ligulos_dibuja_linea(const linea_igualacion_t *linea, const punto_t *p, const punto_t *q, int modo)
{
    ASERTO_PUNTERO(linea);
    if (linea == NULL || !dp_hay_pantalla() || !posicion_valida(linea)) return;
    gguardar();
    if (modo == 1 || modo == 2) {
        gmodo_xor();
        d_ClipPantalla();
    }
    if (modo == 2) {
        glinea(0xFFFF);
        gcolor(14);
    } else {
        glinea(0xCCCC);
        gcolor(linea->posicion <= 1 ? 12 : 9);
    }
    punto_t a = linea->origen, b = linea->extremo;
    if (p != NULL && q != NULL) {
        const BOOL alReves = std::fabs(p->x - linea->extremo.x) < 0.00005 && std::fabs(p->y - linea->extremo.y) < 0.00005;
        a = alReves ? *q : *p;
        b = alReves ? *p : *q;
    }
    linea_pixels(a, b);
    const double izq = ligu_long_org_m(linea), der = ligu_long_ext_m(linea);
    if (izq != 0.0 || der != 0.0) {
        const double th = std::atan2(b.y - a.y, b.x - a.x), nx = -std::sin(th), ny = std::cos(th);
        const punto_t ai{a.x + izq * nx, a.y + izq * ny}, bi{b.x + izq * nx, b.y + izq * ny};
        const punto_t ad{a.x - der * nx, a.y - der * ny}, bd{b.x - der * nx, b.y - der * ny};
        gcolor(15);
        if (modo != 2) glinea(0x9999);
        if (izq != 0.0) segmento(ai, bi);
        if (der != 0.0) segmento(ad, bd);
        if (modo != 2) glinea(0x318C);
        segmento(ai, ad);
        segmento(bi, bd);
    }
    greponer();
}

void ligulos_ilumina_linea(const linea_igualacion_t *linea)
{
    ligulos_dibuja_linea(linea, NULL, NULL, 1);
    ligulos_dibuja_linea(linea, NULL, NULL, 2);
}

void ligulos_ilumina_para_borrar(linea_igualacion_t *linea)
{
    if (s_linea_iluminada_a_borrar != NULL) ligulos_ilumina_linea(s_linea_iluminada_a_borrar);
    s_linea_iluminada_a_borrar = linea;
    if (linea != NULL) ligulos_ilumina_linea(linea);
}

// The lines of the floor that cross no two-way panel, in the floor's order.
static std::vector<linea_igualacion_t *> lineas_fuera_de_losas(planta_uni_t *planta)
{
    std::vector<linea_igualacion_t *> v;
    array_t *a = planta != NULL ? pl_lineas_igualacion(planta) : NULL;
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        linea_igualacion_t *l = (linea_igualacion_t *)arr_GetPuntero(a, i);
        if (l != NULL && !ligu_cruza_bidireccional(&l->origen, &l->extremo, planta)) v.push_back(l);
    }
    return v;
}

void ligulos_dibuja_lineas(int16_t tipo, int16_t estado, planta_uni_t *planta)
{
    if (planta == NULL || !dp_hay_pantalla()) return;
    dp_color_viguetas(0, 0);
    if (estado == 11) {
        for (linea_igualacion_t *l : lineas_fuera_de_losas(planta)) ligulos_dibuja_linea(l, NULL, NULL, 1);
    } else {
        array_t *a = pl_lineas_igualacion(planta);
        for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
            const linea_igualacion_t *l = (const linea_igualacion_t *)arr_GetPuntero(a, i);
            if (l == NULL || !posicion_valida(l)) continue;
            if (ligulos_linea_visible(l->posicion, tipo, (uint32_t)estado, planta)) ligulos_dibuja_linea(l, NULL, NULL, 0);
        }
        if (s_linea_iluminada_a_borrar != NULL) ligulos_ilumina_linea(s_linea_iluminada_a_borrar);
    }
    greponer();
}

int16_t ligulos_estado_dibujo(int16_t *tipo)
{
    const opc_lineas_igualacion_t *o = opciones();
    if (o == NULL) return 0;
    if (tipo != NULL) *tipo = (int16_t)o->tipo_linea_seleccionada;
    return (int16_t)o->estado;
}

void ligulos_registra_capa(void)
{
    dp_capas_t c = *dp_capas();
    c.estado_igualacion = ligulos_estado_dibujo;
    c.lineas_igualacion = ligulos_dibuja_lineas;
    dp_registra_capas(&c);
}

void ligulos_muestra_lineas_estado(const opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    if (o == NULL || o->estado == 0 || o->estado == 12) return;
    if (o->estado == 10)
        ligulos_dibuja_lineas(LIGLODLG_TODAS, 10, planta);
    else
        ligulos_dibuja_lineas((int16_t)o->tipo_linea_seleccionada, (int16_t)o->estado, planta);
}

void ligulos_fin_operacion(panyo_t **panyo, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    met_fin_mensaje();
    ligulos_pide_indicacion();
    if (panyo != NULL) *panyo = NULL;
    ls_suspende_ortogonal();
    if (o != NULL) {
        ligulos_muestra_lineas_estado(o, planta);
        o->estado = 0;
    }
    s_linea_iluminada_a_borrar = NULL;
}

/* ---------------------------------------------------------------- state 9 */

// A whole calculation numbers the meshes of a floor as the calculation's
// slab hand-over forms them: the two-way panels of one kind and one mesh
// number make one mesh, in the order the floor first meets them, each drop
// panel in its waffle's; a panel without an outline is in no mesh.  The
// numbers run on across the job's groups in group order, from desde + 1 on
// this floor, as the slab steps name the meshes' bar files (MA001.ALO the
// first mesh of the job): the meshes file then holds one block a mesh of
// the job's slab files, in their order, and each panel afterwards opens
// the bar file of its own mesh.  The number of meshes formed, or -1 when
// they would pass the 255 a panel can hold.
static int numera_mallas(planta_uni_t *pl, int desde)
{
    lista_t *panyos = pl_panyos(pl);
    std::map<std::pair<char, int>, int> numero;
    std::vector<std::pair<panyo_t *, int>> nuevos;
    std::vector<panyo_t *> abacos;
    const auto de = [&](char clase, int malla) {
        return numero.emplace(std::make_pair(clase, malla), desde + (int)numero.size() + 1).first->second;
    };
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_bidireccional(pa)) continue;
        if (pa->num_recs == 0 || pa->rec_panyo[0] == NULL || l_longitud(pa->rec_panyo[0]) < 3)
            nuevos.push_back({pa, 0});
        else if (pa_abaco(pa))
            abacos.push_back(pa);
        else
            nuevos.push_back({pa, de(pa_reticular(pa) ? 'R' : 'L', pa_lo_malla(pa))});
    }
    for (panyo_t *pa : abacos) {
        const panyo_t *w = pa_reticular_del_abaco(pa);
        nuevos.push_back({pa, de('R', pa_lo_malla(w != NULL ? w : pa))});
    }
    if (desde + numero.size() > UCHAR_MAX) return -1;
    for (const auto &[pa, m] : nuevos) pa_asigna_lo_malla(m, pa);
    return (int)numero.size();
}

// The slabs of a floor numbered on from *losas as the calculation's slab
// hand-over counts them over the job (the number of a slab in the slab
// files and in the job's punching file): mesh by mesh in mesh order, in
// each mesh its solid and waffle panels in the floor's order, then its drop
// panels; a panel in no mesh has none (0).  Whether a number changed.
static BOOL numera_losas(planta_uni_t *pl, int *losas)
{
    lista_t *panyos = pl_panyos(pl);
    std::map<int, std::pair<std::vector<panyo_t *>, std::vector<panyo_t *>>> mallas;
    std::vector<panyo_t *> sueltos;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_bidireccional(pa)) continue;
        if (pa_lo_malla(pa) == 0)
            sueltos.push_back(pa);
        else
            (pa_abaco(pa) ? mallas[pa_lo_malla(pa)].second : mallas[pa_lo_malla(pa)].first).push_back(pa);
    }
    BOOL cambio = FALSO;
    const auto asigna = [&](panyo_t *pa, int id) {
        if (pa_lo_id_losa(pa) != id) cambio = CIERTO;
        pa_asigna_lo_id_losa((uint16_t)id, pa);
    };
    for (auto &[m, losas_malla] : mallas)
        for (const std::vector<panyo_t *> *v : {&losas_malla.first, &losas_malla.second})
            for (panyo_t *pa : *v) asigna(pa, *losas < USHRT_MAX ? ++*losas : 0);
    for (panyo_t *pa : sueltos) asigna(pa, 0);
    return cambio;
}

// What a whole calculation's numbering changes in a floor: the two-way
// panels' mesh numbers and calculation marks, and the floor's changed
// flag.  The hand-over puts all of it back once the group is written (the
// job goes to the calculation as the user left it); after the calculation
// the numbers stay and the rest is put back.
struct estado_mallas_t {
    planta_uni_t *planta = NULL;
    int16_t hayCambios = 0;
    std::vector<std::tuple<panyo_t *, uint8_t, uint8_t>> panyos;   // panel, mesh, marks
};

static estado_mallas_t guarda_estado_mallas(planta_uni_t *pl)
{
    estado_mallas_t e;
    e.planta = pl, e.hayCambios = pl_hayCambios(pl);
    lista_t *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_bidireccional(pa)) e.panyos.emplace_back(pa, pa_lo_malla(pa), pa->entrVta);
    }
    return e;
}

// The marks and the changed flag back; with las_mallas the mesh numbers
// too.  Whether a mesh number kept differs from the one the floor had.
static BOOL repone_estado_mallas(const estado_mallas_t &e, BOOL las_mallas)
{
    BOOL cambiadas = FALSO;
    for (const auto &[pa, malla, marcas] : e.panyos) {
        if (las_mallas) pa_asigna_lo_malla(malla, pa);
        else if (pa_lo_malla(pa) != malla) cambiadas = CIERTO;
        pa->entrVta = marcas;
    }
    pl_asigna_hayCambios(e.planta, e.hayCambios);
    return cambiadas;
}

// The group's meshes numbered on from *numeradas (the job-wide series), its
// state before kept in *antes; a group past 255 meshes gets its state back
// and is refused, said naming the group.
static BOOL numera_grupo(planta_uni_t *pl, uint16_t g, int *numeradas, estado_mallas_t *antes)
{
    *antes = guarda_estado_mallas(pl);
    const int n = numera_mallas(pl, *numeradas);
    if (n < 0) {
        repone_estado_mallas(*antes, CIERTO);
        di_DlogError("Grupo %u: m\xA0s de 255 mallas de losas", 0, (unsigned)g);
        return FALSO;
    }
    *numeradas += n;
    return CIERTO;
}

// Both files for every group.  rearmar goes to the meshes file's header;
// with todas every two-way panel is marked to be calculated and reinforced
// before its group is written (a whole calculation reinforces every mesh).
static int escribe_mallas(planta_uni_t **planta, int rearmar, BOOL todas)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL || *planta == NULL) return -1;
    uint16_t nActual = 0;
    planta_uni_t *plActual = ope_grupo_actual(&nActual);
    ASERTO(plActual == *planta);
    const uint16_t numGrupos = vdefObra.numGrupos;
    if (!losacarm_abre_mallas(uni_nombreObra, rearmar)) return -1;
    FILE *prede = losacarm_abre_predeterminadas(uni_nombreObra, numGrupos);
    if (prede == NULL) {
        losacarm_abandona_mallas();
        return -1;
    }
    int maximo = 0, numeradas = 0;
    BOOL bien = CIERTO;
    planta_uni_t *pl = *planta;
    for (uint16_t g = 0; g <= numGrupos; g++) {
        pl = ope_cambia_grupo(g, pl, CIERTO, 1);
        if (pl == NULL || ope_nGrupoActual != g) {
            di_DlogError("Grupo %u: #1475#", 0, (unsigned)(ope_nGrupoActual != g ? ope_nGrupoActual : g));
            bien = FALSO;
            break;
        }
        estado_mallas_t antes;
        if (todas) {
            if (!numera_grupo(pl, g, &numeradas, &antes)) {
                bien = FALSO;
                break;
            }
            lista_t *panyos = pl_panyos(pl);
            for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
                pa_lo_marca_calcular_armar((panyo_t *)l_dato(n));   // false for other kinds
        }
        const int r = losacarm_mallas_grupo(pl, NULL);
        if (todas) repone_estado_mallas(antes, CIERTO);
        if (r > maximo) maximo = r;
        losacarm_predeterminadas_grupo(pl, prede);
    }
    if (bien) {
        const BOOL m = losacarm_cierra_mallas();
        const BOOL p = losacarm_cierra_predeterminadas(prede, FALSO);
        bien = m && p;
    } else {
        losacarm_abandona_mallas();
        losacarm_cierra_predeterminadas(prede, CIERTO);
    }
    if (pl != NULL && ope_nGrupoActual != nActual) pl = ope_cambia_grupo(nActual, pl, CIERTO, 1);
    if (pl == NULL || ope_nGrupoActual != nActual) {
        // The last group walked could not be saved: it stays current.
        if (bien) di_DlogError("Grupo %u: #1475#", 0, (unsigned)ope_nGrupoActual);
        *planta = ope_grupo_actual(NULL);
        return -1;
    }
    ASERTO_TEXTO(pl == plActual, "planta == plantaActual");
    *planta = pl;
    return bien ? maximo : -1;
}

int ligulos_escribe_mallas(planta_uni_t **planta) { return escribe_mallas(planta, 1, FALSO); }

BOOL ligulos_numera_mallas_calculadas(planta_uni_t **planta)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL || *planta == NULL) return FALSO;
    uint16_t nActual = 0;
    planta_uni_t *plActual = ope_grupo_actual(&nActual);
    ASERTO(plActual == *planta);
    BOOL bien = CIERTO;
    int numeradas = 0, losas = 0;
    planta_uni_t *pl = *planta;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        pl = ope_cambia_grupo(g, pl, CIERTO, 1);
        if (pl == NULL || ope_nGrupoActual != g) {
            di_DlogError("Grupo %u: #1475#", 0, (unsigned)(ope_nGrupoActual != g ? ope_nGrupoActual : g));
            bien = FALSO;
            break;
        }
        estado_mallas_t antes;
        if (!numera_grupo(pl, g, &numeradas, &antes)) {
            bien = FALSO;
            break;
        }
        const BOOL idsCambiados = numera_losas(pl, &losas);
        // a floor whose numbers changed is saved with them at once
        if (repone_estado_mallas(antes, FALSO) || idsCambiados) {
            pl_asigna_hayCambios(pl, 1);
            if (!ope_graba_planta(pl, CIERTO, CIERTO)) {
                di_DlogError("Grupo %u: #1475#", 0, (unsigned)g);
                bien = FALSO;
                break;
            }
        }
    }
    if (pl != NULL && ope_nGrupoActual != nActual) pl = ope_cambia_grupo(nActual, pl, CIERTO, 1);
    if (pl == NULL || ope_nGrupoActual != nActual) {
        if (bien) di_DlogError("Grupo %u: #1475#", 0, (unsigned)ope_nGrupoActual);
        *planta = ope_grupo_actual(NULL);
        return FALSO;
    }
    *planta = pl;
    return bien;
}

int ligulos_escribe_mallas_calculo(planta_uni_t **planta) { return escribe_mallas(planta, 0, CIERTO); }

/* ---------------------------------------------------------------- states 10 and 11 */

static int ver(char tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    const BOOL abandono = fila == -1;
    if (!abandono && !((tecla == '1' || tecla == '2') && menu_zona_pulsacion() == 1)) return 0;
    ligulos_dibuja_lineas(LIGLODLG_TODAS, 10, planta);
    o->estado = 0;
    return abandono ? -1 : 0;
}

static void borra_fuera_de_losas(opc_lineas_igualacion_t *o, planta_uni_t *planta)
{
    std::vector<linea_igualacion_t *> fuera = lineas_fuera_de_losas(planta);
    if (fuera.empty()) {
        di_DlogInfo("#1640#");
    } else if (!di_DlogSiNo("#1639#")) {
        ligulos_dibuja_lineas(0, 11, planta);
    } else {
        unre_antes_de_accion(planta, UNRECE_PLANTA, LIGULOS_TEXTO_UNDO);
        array_t *a = pl_lineas_igualacion(planta);
        for (linea_igualacion_t *l : fuera) {
            ligulos_dibuja_linea(l, NULL, NULL, 1);
            for (uint32_t i = 0; i < arr_GetNumElementos(a); i++)
                if (arr_GetPuntero(a, i) == l) {
                    arr_BorrarPuntero(a, i);
                    break;
                }
            if (s_linea_iluminada_a_borrar == l) s_linea_iluminada_a_borrar = NULL;
            ligu_libera(l);
        }
        pl_asigna_hayCambios(planta, 1);
        unre_despues_de_accion(planta, UNRECE_PLANTA, LIGULOS_TEXTO_UNDO);
    }
    o->estado = 0;
}

/* ---------------------------------------------------------------- the handler */

// The handler of an editing state or of the column lines; NULL for the others.
typedef int (*manejador_t)(char tecla, int fila, opc_lineas_igualacion_t *o, planta_uni_t *planta);
static manejador_t manejador(uint32_t estado)
{
    switch (estado) {
    case 1: case 2: case 4: return ligulose_introduce;
    case 3: case 7: return ligulose_mueve_extremo;
    case 5: return ligulose_desplaza_en_banda;
    case 6: return ligulose_traslada;
    case 8: return ligulos_lineas_en_pilares;
    default: return NULL;
    }
}

int ligulos_operacion(char tecla, int fila, void *p)
{
    planta_uni_t *planta = (planta_uni_t *)p;
    opc_lineas_igualacion_t *o = opciones();
    ASERTO_PUNTERO(o);
    if (o == NULL) return -1;
    if (fila == -1) {
        if (o->estado == 10) return ver(tecla, fila, o, planta);
        if (manejador_t m = manejador(o->estado); m != NULL) return m(tecla, fila, o, planta);
        ligulos_fin_operacion(NULL, o, planta);
        return -1;
    }
    const BOOL dialogo = o->estado == 0 || o->estado == 12;
    if (dialogo) {
        liglodlg_dialogo_opciones(o, planta);
        if (o->estado == 8 && !dlgigual_pide_datos()) {
            ligulos_muestra_lineas_estado(o, planta);   // off: the lines of state 8
            o->estado = 12;
            return 0;
        }
    }
    if (o->estado == 0) {
        ligulos_fin_operacion(NULL, o, planta);
        return -1;
    }
    // The event that opened the dialog is no click of the view.
    if (dialogo && o->estado == 10) return 0;
    if (manejador_t m = manejador(o->estado); m != NULL) return m(tecla, fila, o, planta);
    switch (o->estado) {
    case 9: {
        const int r = ligulos_escribe_mallas(&planta);
        if (r > 0) ope_pasa_a_losas(r == 1 ? 1 : 0, planta);
        o->estado = 12;
        return 0;
    }
    case 10: return ver(tecla, fila, o, planta);
    case 11: borra_fuera_de_losas(o, planta); return 0;
    default: o->estado = 12; return 0;
    }
}
