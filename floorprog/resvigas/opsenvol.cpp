// opsenvol.cpp - the results row of the floor mode (opsenvol.h).
#include "opsenvol.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "datcalc.h"
#include "denv.h"
#include "dlginfo.h"
#include "fpe.h"
#include "iniu.h"
#include "listas.h"
#include "menutext.h"
#include "murobra.h"
#include "obra.h"
#include "obrapath.h"
#include "opcentor.h"
#include "opdp.h"
#include "panyo.h"
#include "planta.h"
#include "lectarm.h"
#include "plantesp.h"
#include "sonido.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"
#include "vplan.h"
#include "dgmef2d.h"
#include "esftrian.h"
#include "murofrnt.h"
#include "obranom.h"
#include "progreso.h"
#include "velkio.h"
#include <climits>
#include <cstdlib>

// Runs the menu row that shows a calculated job's results on the floor plan: beam envelopes,
// slabs, columns, walls and a 3D view. The row's events enter through opsenvol_operacion, which
// asks for an option when none is chosen, hands the event to that option's handler and forgets the
// option when the handler answers -1. What the list offers depends on the result files on disk,
// the floor's panels and beams, and the registered services. The chosen option and the open or
// closed state of the slab results are module state kept between events. The wall option goes on
// to read the job's files, build the wall's triangles and nodes, and show them in a results view.
#define MODULO_FUENTE "opsenvol"
// The type tag given to dgen_crea and asked for again by dgen_datos; both sides use this one macro
// so that the text cannot differ between them.
#define TIPO_PLANTA "struct planta_uni_t *"
#define FINOP_ (-1)
#define MSG_FALTA_FICHERO "#2961#"
#define MSG_FALTA_MURO "#2962#"

namespace {

// Functions supplied from outside through opsenvol_registra_servicios. A pointer can be NULL, so
// each call here tests it first, or relies on the option list having tested it.
opsenvol_servicios_t s_serv = {};
int32_t s_opeOpcion = OPSENVOL_NO_OPCION;
// An inverted flag: 1 means the slab results are closed, 0 that they are open. It pairs
// abre_resultados_losas with cierra_resultados_losas across events.
uint8_t s_resultados_losas_cerrados = 1;
uint8_t s_fila_menu = OPSENVOL_FILA_MENU;

const char *obra_nombre(void) { return vdefObra.nombre != NULL ? vdefObra.nombre : ""; }

// The range 2 to 6 is also written out in the cases of corre_opcion, in the loop of
// opsenvol_opciones and in the default text of texto_opcion. A change to these ids has to reach
// all four places.
BOOL es_losa(int32_t id) { return id >= 2 && id <= 6; }
// The options for which opsenvol_operacion opens the slab results before running the handler.
BOOL usa_losas(int32_t id) { return es_losa(id) || id == OPSENVOL_DESPEGUE || id == OPSENVOL_MARCAS_TERRENO; }

BOOL existe_tmp(const char *obra, const char *ext)
{
    // The path is an allocated string released here with cad_libera; a NULL path counts as a
    // missing file.
    char *r = opath_fichero_obra_tmp(obra, ext);
    const BOOL hay = r != NULL && vdir_existe_fichero(r);
    if (r != NULL) cad_libera(r);
    return hay;
}

// Both force files of the beams there (a half-written pair, as a beam step
// under way leaves it, offers nothing).
BOOL hay_fuerzas(void)
{
    if (vdefObra.nombre == NULL) return FALSO;
    for (int t : {FPE_BARRAS, FPE_ENTRE_BARRAS}) {
        char *r = fpe_nombre(&vdefObra, t);
        const BOOL hay = r != NULL && vdir_existe_fichero(r);
        if (r != NULL) cad_libera(r);
        if (!hay) return FALSO;
    }
    return CIERTO;
}

// The job calculated with its column results' files there.  Only looked
// at: the column results option checks them itself when it runs, and drops
// a calculation whose files are gone; a menu refresh must not.
BOOL calculada_con_pilares(void)
{
    return vdefObra.calculada && vdefObra.nombre != NULL && existe_tmp(vdefObra.nombre, "EHP") &&
           existe_tmp(vdefObra.nombre, "EPP");
}

BOOL tiene_losa_cimentacion(const planta_uni_t *planta)
{
    lista_t *l = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        if (pa_tipo_panyo(static_cast<const panyo_t *>(l_dato(n))) == PANYO_LOSA_CIMENTACION) return CIERTO;
    return FALSO;
}

// Whether the solver's parameter file names this job's analysis results.
BOOL modelo_de_esta_obra(void)
{
    // Without the vista_3d service the answer is FALSO too, so the list does not offer a view that
    // nothing could show.
    if (s_serv.modelo_de_parametros == NULL || s_serv.vista_3d == NULL || vdefObra.nombre == NULL) return FALSO;
    char *modelo = s_serv.modelo_de_parametros();
    char *ehp = opath_fichero_obra_tmp(vdefObra.nombre, "EHP");
    // The named file must exist and be this job's EHP path, compared without regard to case.
    // Parameters left by a different job therefore do not offer the 3D view.
    const BOOL si = modelo != NULL && ehp != NULL && vdir_existe_fichero(modelo) && strcasecmp(modelo, ehp) == 0;
    if (modelo != NULL) cad_libera(modelo);
    if (ehp != NULL) cad_libera(ehp);
    return si;
}

// Called on every event of a slab option, but the flag lets only the first call reach the service.
// The flag changes even when no service is registered, so opening and closing stay paired.
void abre_resultados_losas(void)
{
    if (!s_resultados_losas_cerrados) return;
    s_resultados_losas_cerrados = 0;
    if (s_serv.abre_resultados_losas != NULL)
        s_serv.abre_resultados_losas(obra_nombre(), 1,
                                     vdefObra.datosCalc != NULL ? (void *)vdefObra.datosCalc->coefParticipacion : NULL);
}

// Does nothing when the results are already closed, which lets opsenvol_operacion call it on each
// way out without knowing which option was running.
void cierra_resultados_losas(void)
{
    if (s_resultados_losas_cerrados) return;
    s_resultados_losas_cerrados = 1;
    if (s_serv.cierra_resultados_losas != NULL) s_serv.cierra_resultados_losas();
}

std::string texto_opcion(int32_t id)
{
    char *t = NULL;
    switch (id) {
    case 1: t = msg_expande(tu_clave_mensaje(292)); break;
    case 8: t = msg_expande(tu_clave_mensaje(355)); break;
    case 9: t = msg_expande("#1790#"); break;
    case 12: t = msg_expande("#1220#"); break;
    case 13: t = msg_expande("#1221#"); break;
    case 7: t = msg_expande(tu_clave_mensaje(298)); break;
    case 11: t = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", "#1636#"); break;
    case 10: t = msg_expande("#513#"); break;
    case 14: t = msg_expande("#1418#"); break;
    default: t = msg_expande(tu_clave_mensaje(291 + id)); break;   // 2..6: 293..297
    }
    std::string s = t != NULL ? t : "";
    msg_libera(t);
    return s;
}

// The option's handler with the event.
int corre_opcion(int32_t id, char tecla, int numop, planta_uni_t *planta)
{
    switch (id) {
    case OPSENVOL_ENVOLVENTES_VIGAS:
        return denv_opcion_envolventes(vplan_salida_actual(), tecla, numop, planta, pl_nGrupo_planta(planta),
                                       DIBENVVI_ENVOLVENTES_VIGAS);
    case OPSENVOL_ENVOLVENTES_VIGUETAS:
        return denv_opcion_envolventes(vplan_salida_actual(), tecla, numop, planta, pl_nGrupo_planta(planta),
                                       DIBENVVI_ENVOLVENTES_VIGUETAS_DESDE_ENTR_VIGAS);
    case OPSENVOL_ENVOLVENTES_ALVEOPLACAS:
        return denv_opcion_envolventes(vplan_salida_actual(), tecla, numop, planta, pl_nGrupo_planta(planta),
                                       DIBENVVI_ENVOLVENTES_ALVEOPLACAS);
    case 2: case 3: case 4: case 5: case 6:
        // A missing service answers -1, the same as a finished handler, so opsenvol_operacion
        // drops the option instead of staying in it.
        return s_serv.consulta_losa != NULL ? s_serv.consulta_losa(tecla, numop, planta, id) : -1;
    case OPSENVOL_DESPEGUE:
        return s_serv.marcas_despegue != NULL ? s_serv.marcas_despegue(tecla, numop, planta) : -1;
    case OPSENVOL_MARCAS_TERRENO:
        return s_serv.marcas_terreno != NULL ? s_serv.marcas_terreno(tecla, numop, planta) : -1;
    case OPSENVOL_COLUMNAS: return opdp_esfuerzos_elemento(tecla, numop, planta);
    case OPSENVOL_LISTADO_PILARES: return opdp_esfuerzos_pilar(tecla, numop, planta);
    case OPSENVOL_ESFUERZO_DE_MUROS: return opsenvol_opcion_esfuerzos_muros(tecla, numop, planta);
    case OPSENVOL_VISTA_3D:
        // The view is started by an ordinary event and has nothing to undo, so the closing event
        // returns before the notice and the view. The ordinary event also returns -1: the option
        // lasts for a single event.
        if (numop == FINOP_) return -1;
        aviso_interno("#514#", FALSO);
        if (s_serv.vista_3d != NULL) s_serv.vista_3d(0, 0);
        return -1;
    default:
        ASERTO_TEXTO(id == OPSENVOL_NO_OPCION, "s_opeOpcion == OPSENVOL_NO_OPCION");
        return -1;
    }
}

}  // namespace

// The table is copied, so the caller's structure need not outlive the call. NULL puts back an
// empty table, which withdraws the options that depend on services.
void opsenvol_registra_servicios(const opsenvol_servicios_t *s) { s_serv = s != NULL ? *s : opsenvol_servicios_t{}; }
const opsenvol_servicios_t *opsenvol_servicios(void) { return &s_serv; }
int32_t opsenvol_opcion_actual(void) { return s_opeOpcion; }
BOOL opsenvol_activa(void) { return s_resultados_losas_cerrados != 0; }

// Only sets the variables back. Neither the running option's handler nor the service that closes
// the slab results is called, unlike the FINOP_ path of opsenvol_operacion.
void opsenvol_reinicia(void)
{
    s_opeOpcion = OPSENVOL_NO_OPCION;
    s_resultados_losas_cerrados = 1;
    s_fila_menu = OPSENVOL_FILA_MENU;
}

/* ---------------------------------------------------------------- availability */

BOOL opsenvol_hay_resultados_losas(const planta_uni_t *planta)
{
    // Both services are needed: one tells whether results exist, the other shows them.
    if (planta == NULL || s_serv.existen_resultados_losas == NULL || s_serv.consulta_losa == NULL) return FALSO;
    BOOL losa = FALSO;
    lista_t *l = pl_panyos(planta);
    // One slab, foundation slab or waffle panel is enough, and the walk stops at the first.
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL && !losa; n = l_siguiente(n, l)) {
        const int32_t t = pa_tipo_panyo(static_cast<const panyo_t *>(l_dato(n)));
        losa = t == PANYO_LOSA || t == PANYO_LOSA_CIMENTACION || t == PANYO_RETICULAR;
    }
    if (!losa || !s_serv.existen_resultados_losas(obra_nombre())) return FALSO;
    // With a dynamic earthquake the results also need the participation coefficients, whose
    // pointer abre_resultados_losas hands to the service. Until they are marked as calculated the
    // slab options are withheld.
    if (vdef_hay_sismo_dinamico() && vdefObra.datosCalc != NULL && !vdefObra.datosCalc->coefParticipacion_calculados)
        return FALSO;
    return CIERTO;
}

BOOL opsenvol_hay_fuerzas(void) { return hay_fuerzas(); }

BOOL opsenvol_existe_fichero_dpp(const obra_t *obra)
{
    return obra != NULL && obra->nombre != NULL && existe_tmp(obra->nombre, "DPP");
}

BOOL opsenvol_hay_esfuerzos_muros(const planta_uni_t *planta)
{
    if (planta == NULL || vdefObra.nombre == NULL) return FALSO;
    // The wall view reads all three files, so one missing file withholds the option. The floor
    // must also hold at least one VMURO_OBRA beam, since the wall is picked by clicking on a beam.
    for (const char *ext : {"DES", "EHP", "MUR"})
        if (!existe_tmp(vdefObra.nombre, ext)) return FALSO;
    lista_t *l = pl_vigas(planta);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        if (vi_tipo(static_cast<const viga_t *>(l_dato(n))) == VMURO_OBRA) return CIERTO;
    return FALSO;
}

// A looser test than opsenvol_opciones: here a DPP file counts on its own, while the list also
// asks for vdefObra.calculada. The row can therefore be available and the list still come out
// empty, a case opsenvol_elige_opcion handles.
BOOL opsenvol_disponible(const planta_uni_t *planta)
{
    return opsenvol_hay_resultados_losas(planta) || calculada_con_pilares() ||
           opsenvol_existe_fichero_dpp(&vdefObra) || hay_fuerzas() || opsenvol_hay_esfuerzos_muros(planta);
}

// Fills ids in the order the dialog shows them and returns how many were written. The array must
// hold 14: three envelopes, five slab queries, two foundation slab marks and four more for
// columns, column listing, 3D view and walls. A new option needs a larger array here and in
// opsenvol_elige_opcion.
int opsenvol_opciones(const planta_uni_t *planta, int32_t ids[14])
{
    int n = 0;
    const BOOL fuerzas = hay_fuerzas();
    const uint16_t g = planta != NULL ? pl_nGrupo_planta(planta) : 0;
    if (fuerzas) ids[n++] = OPSENVOL_ENVOLVENTES_VIGAS;
    // The joist and hollow-core envelopes need more than the beam forces: the group's
    // reinforcement file must exist and the group must have a panel of the matching type.
    const BOOL armado = fuerzas && lectarm_existe_fichero(g);
    if (armado && ple_grupo_tiene_tipo_panyo(g, PANYO_UNIDIR)) ids[n++] = OPSENVOL_ENVOLVENTES_VIGUETAS;
    if (armado && ple_grupo_tiene_tipo_panyo(g, PANYO_ALVEOPLACA)) ids[n++] = OPSENVOL_ENVOLVENTES_ALVEOPLACAS;
    if (opsenvol_hay_resultados_losas(planta)) {
        for (int32_t id = 2; id <= 6; id++) ids[n++] = id;
        if (tiene_losa_cimentacion(planta)) {
            // These two are listed only if their service is registered, and only for a floor with
            // a foundation slab.
            if (s_serv.marcas_despegue != NULL) ids[n++] = OPSENVOL_DESPEGUE;
            if (s_serv.marcas_terreno != NULL) ids[n++] = OPSENVOL_MARCAS_TERRENO;
        }
    }
    if (calculada_con_pilares()) ids[n++] = OPSENVOL_COLUMNAS;
    if (vdefObra.calculada && opsenvol_existe_fichero_dpp(&vdefObra)) ids[n++] = OPSENVOL_LISTADO_PILARES;
    if (modelo_de_esta_obra()) ids[n++] = OPSENVOL_VISTA_3D;
    if (opsenvol_hay_esfuerzos_muros(planta)) ids[n++] = OPSENVOL_ESFUERZO_DE_MUROS;
    return n;
}

int32_t opsenvol_elige_opcion(planta_uni_t *planta)
{
    int32_t ids[14];
    const int n = opsenvol_opciones(planta, ids);
    s_opeOpcion = OPSENVOL_NO_OPCION;
    // Nothing to offer: beep, switch the menu row off and leave no option chosen, which makes
    // opsenvol_operacion end with -1.
    if (n == 0) {
        sonido_pitido(2);
        menu_desactiva_opcion(s_fila_menu, const_cast<opcion_menu_t *>(iniu_menu_A(1)));
        return s_opeOpcion;
    }
    std::vector<std::string> textos;
    std::vector<const char *> p;
    for (int i = 0; i < n; i++) textos.push_back(texto_opcion(ids[i]));
    // The pointers are taken in a second loop, once textos has stopped growing. Taken while it
    // grew, they could dangle, because a vector that reallocates moves its strings.
    for (const std::string &t : textos) p.push_back(t.c_str());
    char *titulo = msg_expande(tu_clave_mensaje(299));
    const int16_t k = di_DlogOpciones(titulo != NULL ? titulo : "", (int16_t)n, p.data());
    msg_libera(titulo);
    // The dialog's answer counts from 1. With ids {1, 2, 3}, answer 2 picks ids[1], which is
    // option 2. An answer outside 1 to n leaves the option unset.
    if (k >= 1 && k <= n) s_opeOpcion = ids[k - 1];
    return s_opeOpcion;
}

int opsenvol_operacion(char tecla, int numop, void *p)
{
    planta_uni_t *planta = static_cast<planta_uni_t *>(p);
    ASERTO_TEXTO(s_opeOpcion >= OPSENVOL_NO_OPCION && s_opeOpcion <= OPSENVOL_ESFUERZO_DE_MUROS,
                 "s_opeOpcion >= OPSENVOL_NO_OPCION && s_opeOpcion <= OPSENVOL_ESFUERZO_DE_MUROS");
    // The closing event goes first to the running handler, so that it can finish while the slab
    // results are still open; only then are they closed and the option forgotten.
    if (numop == FINOP_) {
        if (s_opeOpcion != OPSENVOL_NO_OPCION) corre_opcion(s_opeOpcion, tecla, FINOP_, planta);
        cierra_resultados_losas();
        s_opeOpcion = OPSENVOL_NO_OPCION;
        return -1;
    }
    // The list is asked for only when no option is running. The event that brought it up then goes
    // on to the chosen handler in the same call.
    if (s_opeOpcion == OPSENVOL_NO_OPCION) opsenvol_elige_opcion(planta);
    if (s_opeOpcion == OPSENVOL_NO_OPCION) {
        cierra_resultados_losas();
        return -1;
    }
    if (usa_losas(s_opeOpcion)) abre_resultados_losas();
    const int r = corre_opcion(s_opeOpcion, tecla, numop, planta);
    if (r != -1) return r;
    // The handler's -1 ends the option, not the row: the result is 1, and the next ordinary event
    // finds no option and shows the list again.
    s_opeOpcion = OPSENVOL_NO_OPCION;
    cierra_resultados_losas();
    return 1;
}

/* ---------------------------------------------------------------- wall forces */

namespace {

planta_uni_t *planta_de(void *datos)
{
    // Unwraps the floor that opsenvol_opcion_esfuerzos_muros wrapped; NULL data gives a NULL
    // floor, which the caller tests.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

void on_seleccionar_muro(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpc, const punto_t *punto)
{
    ASERTO_TEXTO(rcp != NULL, "(rcpOpc) != NULL");
    ASERTO_TEXTO(datosOpc == NULL, "datosOpc == NULL");
    ASERTO_TEXTO(salida != NULL, "(salida) != NULL");
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL || punto == NULL) return;
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), 4);
    if (vi == NULL) {
        sonido_pitido(2);
        return;
    }
    ASERTO_TEXTO(vi_tipo(vi) == VMURO_OBRA, "vi_tipo(vi_muro) == VMURO_OBRA");
    if (vi_tipo(vi) == VMURO_OBRA) opsenvol_esfuerzos_muro(pl_obra(planta), vi_id_muro(vi));
}

}  // namespace

int opsenvol_opcion_esfuerzos_muros(char tecla, int numop, void *planta)
{
    // The wrapper lasts for one event: it is made around the floor, passed through the selection
    // to on_seleccionar_muro, and released before returning.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, numop, d, NULL, NULL, on_seleccionar_muro,
                                          NULL, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

namespace {

BOOL en_prueba(void) { return getenv("ENPRUEBA") != NULL; }

// The view of one wall's mesh; the model is freed here.
void mef_muro(const char *titulo, const char *rutaMur, uint16_t id, const obra_t *obra, FILE *des, FILE *ehp,
              const array_t *nombres, double coseno, double seno)
{
    lista_murofrnt *modelo = murofrnt_lee(rutaMur);
    if (modelo == NULL) return;   // said by the reader
    // The wall is looked up by its id in the model read from the MUR file. UINT32_MAX means not
    // found, which can happen even though the job itself still has the wall.
    const uint32_t pos = murofrnt_pos_contenedor(modelo, id);
    if (pos == UINT32_MAX) {
        di_DlogInfo(MSG_FALTA_MURO, (int)id);
        murofrnt_libera(modelo);
        return;
    }
    array_t *triangulos = NULL, *nudos = NULL, *espesores = NULL;
    opsenvol_triangulos_mef(modelo, pos, des, ehp, obcmb_numHipFrontTotal(obra->datosCalc), &triangulos, &nudos,
                            &espesores);
    // The three arrays come back all set or all NULL, so testing the triangles is enough. Once the
    // view returns they are destroyed here, each with the release its elements need.
    if (triangulos != NULL) {
        mef2d_ver_resultados(titulo, triangulos, nudos, espesores, obra->datosCalc, obra->sismo, nombres, coseno,
                             seno, en_prueba());
        arr_DestruirPunteros(triangulos, [](void *t) { mef2d_libera_triangulo(static_cast<triangulo_mef2d *>(t)); });
        arr_DestruirPunteros(nudos, esftrian_libera_nudo);
        arr_Destruir(espesores);
    } else {
        ASERTO_TEXTO(nudos == NULL, "nudos == NULL");
        ASERTO_TEXTO(espesores == NULL, "espesoresMuros == NULL");
    }
    murofrnt_libera(modelo);
}

}  // namespace

// Gathers the triangles of all the pieces of one wall, has their shared nodes and forces worked
// out, and builds the triangles for the view. On success the caller owns the three arrays; with no
// triangles, a bad position or a cancel all three stay NULL.
void opsenvol_triangulos_mef(const lista_murofrnt *modelo, uint32_t posicion, FILE *des, FILE *ehp, uint16_t H,
                             array_t **triangulosMef, array_t **nudos, array_t **espesoresMuros)
{
    ASERTO_TEXTO(triangulosMef != NULL, "(triangulosMef) != NULL");
    ASERTO_TEXTO(espesoresMuros != NULL, "(espesoresMuros) != NULL");
    if (triangulosMef == NULL || espesoresMuros == NULL || nudos == NULL) return;
    *triangulosMef = *nudos = *espesoresMuros = NULL;
    if (modelo == NULL || posicion >= arr_GetNumElementos(modelo->contenedores)) return;
    const contenedor *k = static_cast<const contenedor *>(arr_GetPuntero(modelo->contenedores, posicion));
    const uint32_t piezas = k->muros != NULL ? arr_GetNumElementos(k->muros) : 0;

    // every triangle of every piece, in piece order, with its piece
    array_t *tris = arr_Crear(0, elem_PUNTERO, 0), *sectores = arr_Crear(0, elem_U_SHORT, 0);
    for (uint32_t i = 0; i < piezas; i++) {
        ASERTO_TEXTO(i < USHRT_MAX, "iMuro < USHRT_MAX");
        const muro_frnt *m = static_cast<const muro_frnt *>(arr_GetPuntero(k->muros, i));
        const uint32_t n = m->triangulos != NULL ? arr_GetNumElementos(m->triangulos) : 0;
        for (uint32_t t = 0; t < n; t++) {
            arr_AnyadirPuntero(tris, arr_GetPuntero(m->triangulos, t));
            // sectores runs parallel to tris and holds each triangle's piece number. Pieces of 3
            // and 2 triangles give 0, 0, 0, 1, 1.
            arr_AnyadirUShort(sectores, (uint16_t)i);
        }
    }
    auto suelta = [](void *) {};   // the triangles are the model's
    if (arr_GetNumElementos(tris) == 0) {
        arr_DestruirPunteros(tris, suelta);
        arr_Destruir(sectores);
        return;
    }
    progreso_t *progreso = prg_crea_sin_fichero(NULL, NULL, tu_texto(91), 5, 30, FALSO, FALSO, FALSO);
    array_t *indices = NULL, *sinPromediar = NULL;
    array_t *ns = esftrian_nudos(tris, sectores, ehp, des, H, modelo->numvar, &indices, &progreso);
    // Forces not averaged at the nodes are worked out only under ENPRUEBA, and only if the node
    // step gave a list and left the progress object alive.
    if (ns != NULL && progreso != NULL && en_prueba())
        sinPromediar = esftrian_esfuerzos_triangulos(tris, ehp, H, &progreso);
    // A NULL progreso after the calls counts as a cancel. In that case no output is built and the
    // partial lists are released below.
    const BOOL sigue = ns != NULL && indices != NULL && progreso != NULL && (!en_prueba() || sinPromediar != NULL);
    if (sigue) {
        *espesoresMuros = arr_Crear(0, elem_DOUBLE, 0);
        for (uint32_t i = 0; i < piezas; i++) {
            const muro_frnt *m = static_cast<const muro_frnt *>(arr_GetPuntero(k->muros, i));
            // One thickness per piece, the left and right parts added together. A piece without
            // data still adds 0.0, so the piece numbers in sectores remain valid indices into this
            // array.
            arr_AnyadirDouble(*espesoresMuros, m->datos != NULL ? m->datos->espesorIzq + m->datos->espesorDer : 0.0);
        }
        *triangulosMef = arr_Crear(0, elem_PUNTERO, 0);
        for (uint32_t t = 0; t < arr_GetNumElementos(tris); t++) {
            const triangulo *tr = static_cast<const triangulo *>(arr_GetPuntero(tris, t));
            array_t *esf = NULL;
            if (sinPromediar != NULL) {   // the triangle takes its three arrays
                esf = arr_Crear(0, elem_PUNTERO, 0);
                for (uint32_t c = 0; c < 3; c++) {
                    arr_AnyadirPuntero(esf, arr_GetPuntero(sinPromediar, 3 * t + c));
                    // The slot is cleared once its array has passed to the triangle; otherwise the
                    // final clean-up would destroy it a second time. Triangle 4 takes slots 12, 13
                    // and 14.
                    arr_SetPuntero(sinPromediar, 3 * t + c, NULL);
                }
            }
            // indices holds three node numbers per triangle, one per corner, in the order of tris:
            // triangle 2 reads entries 6, 7 and 8.
            arr_AnyadirPuntero(*triangulosMef,
                               mef2d_crea_triangulo(arr_GetUShort(sectores, t), tr->x1, tr->y1, tr->x2, tr->y2, tr->x3,
                                                    tr->y3, tr->puntos_aux, (int32_t)arr_GetULong(indices, 3 * t),
                                                    (int32_t)arr_GetULong(indices, 3 * t + 1),
                                                    (int32_t)arr_GetULong(indices, 3 * t + 2), esf));
        }
        *nudos = ns;
        // Ownership of the nodes has passed to the caller; clearing ns keeps the clean-up below
        // from releasing them.
        ns = NULL;
    }
    // working lists (the triangles are the model's), and whatever a cancel left
    if (ns != NULL) esftrian_libera_lista_nudos(ns);
    if (sinPromediar != NULL)
        arr_DestruirPunteros(sinPromediar, [](void *a) {
            if (a != NULL) arr_Destruir(static_cast<array_t *>(a));
        });
    if (indices != NULL) arr_Destruir(indices);
    arr_DestruirPunteros(tris, suelta);
    arr_Destruir(sectores);
    if (progreso != NULL) prg_fin(progreso);
}

// Checks the files and the wall, opens the forces and runs the view. CIERTO means that it got as
// far as mef_muro, which gives its own message for a wall absent from the model; FALSO means it
// stopped before that.
BOOL opsenvol_esfuerzos_muro(obra_t *obra, uint16_t id)
{
    if (obra == NULL || obra->nombre == NULL) return FALSO;
    char *rutas[3] = {opath_fichero_obra_tmp(obra->nombre, "DES"), opath_fichero_obra_tmp(obra->nombre, "EHP"),
                      opath_fichero_obra_tmp(obra->nombre, "MUR")};
    // Releases the three paths. Each way out after this point calls it, after the message that may
    // still quote a path.
    auto libera = [&]() {
        for (char *r : rutas)
            if (r != NULL) cad_libera(r);
    };
    // every file there before any is opened: the tracked open of a missing
    // one would stop the program
    for (char *r : rutas)
        if (r == NULL || !vdir_existe_fichero(r)) {
            di_DlogInfo(MSG_FALTA_FICHERO, r != NULL ? r : "");
            libera();
            return FALSO;
        }
    const muro_t *muro = mur_busca_muro(id, obra_muros(obra));
    if (muro == NULL) {   // deleted since the calculation
        di_DlogInfo(MSG_FALTA_MURO, (int)id);
        libera();
        return FALSO;
    }
    FILE *des = lc_fopen_si_existe(rutas[0], "rb"), *ehp = lc_fopen_si_existe(rutas[1], "rb");
    if (des == NULL || ehp == NULL) {   // gone since the look
        di_DlogInfo(MSG_FALTA_FICHERO, des == NULL ? rutas[0] : rutas[1]);
        if (des != NULL) lc_fclose(des);
        if (ehp != NULL) lc_fclose(ehp);
        libera();
        return FALSO;
    }
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    const uint16_t numReal = obcmb_numHipRealTotal(obra->datosCalc);
    for (uint16_t h = 0; h < numReal; h++) {
        char *n = obra_nombre_hipotesis(obra, h);
        // A load case without a name adds an empty string instead of being skipped, so entry h is
        // still load case h.
        arr_AnyadirCADENA(nombres, n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
    }
    punto_t A = {0, 0}, B = {0, 0};
    mur_puntos(&A, &B, muro);
    const double L = std::hypot(B.x - A.x, B.y - A.y);
    // The unit direction of the wall from A to B, given to the view. A at (0, 0) and B at (3, 4)
    // give L = 5, cosine 0.6 and sine 0.8. A wall of no length takes 1 and 0, which avoids
    // dividing by zero.
    const double coseno = L > 0 ? (B.x - A.x) / L : 1.0, seno = L > 0 ? (B.y - A.y) / L : 0.0;
    const char *t = msg_texto(DENV_RECURSOS, 1419);
    const char *ref = mur_referencia(muro);
    char *titulo = cad_formato("%s: %s", t != NULL ? t : "", ref != NULL ? ref : "");
    // The title, the names and both open files are lent for the duration of this call, so they are
    // released only after it returns.
    mef_muro(titulo, rutas[2], id, obra, des, ehp, nombres, coseno, seno);
    cad_libera(titulo);
    arr_Destruir(nombres);
    lc_fclose(des);
    lc_fclose(ehp);
    libera();
    return CIERTO;
}
