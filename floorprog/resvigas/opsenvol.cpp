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

#define MODULO_FUENTE "opsenvol"
#define TIPO_PLANTA "struct planta_uni_t *"
#define FINOP_ (-1)
#define MSG_FALTA_FICHERO "#2961#"
#define MSG_FALTA_MURO "#2962#"

namespace {

opsenvol_servicios_t s_serv = {};
int32_t s_opeOpcion = OPSENVOL_NO_OPCION;
uint8_t s_resultados_losas_cerrados = 1;
uint8_t s_fila_menu = OPSENVOL_FILA_MENU;

const char *obra_nombre(void) { return vdefObra.nombre != NULL ? vdefObra.nombre : ""; }

BOOL es_losa(int32_t id) { return id >= 2 && id <= 6; }
BOOL usa_losas(int32_t id) { return es_losa(id) || id == OPSENVOL_DESPEGUE || id == OPSENVOL_MARCAS_TERRENO; }

BOOL existe_tmp(const char *obra, const char *ext)
{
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
    if (s_serv.modelo_de_parametros == NULL || s_serv.vista_3d == NULL || vdefObra.nombre == NULL) return FALSO;
    char *modelo = s_serv.modelo_de_parametros();
    char *ehp = opath_fichero_obra_tmp(vdefObra.nombre, "EHP");
    const BOOL si = modelo != NULL && ehp != NULL && vdir_existe_fichero(modelo) && strcasecmp(modelo, ehp) == 0;
    if (modelo != NULL) cad_libera(modelo);
    if (ehp != NULL) cad_libera(ehp);
    return si;
}

BOOL muros_servidos(void)
{
    return s_serv.lee_modelo_muros != NULL && s_serv.posicion_muro != NULL && s_serv.num_piezas != NULL &&
           s_serv.num_triangulos != NULL && s_serv.nudos_triangulos != NULL && s_serv.crea_triangulos != NULL &&
           s_serv.ver_resultados != NULL;
}

void abre_resultados_losas(void)
{
    if (!s_resultados_losas_cerrados) return;
    s_resultados_losas_cerrados = 0;
    if (s_serv.abre_resultados_losas != NULL)
        s_serv.abre_resultados_losas(obra_nombre(), 1,
                                     vdefObra.datosCalc != NULL ? (void *)vdefObra.datosCalc->coefParticipacion : NULL);
}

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
        return s_serv.consulta_losa != NULL ? s_serv.consulta_losa(tecla, numop, planta, id) : -1;
    case OPSENVOL_DESPEGUE:
        return s_serv.marcas_despegue != NULL ? s_serv.marcas_despegue(tecla, numop, planta) : -1;
    case OPSENVOL_MARCAS_TERRENO:
        return s_serv.marcas_terreno != NULL ? s_serv.marcas_terreno(tecla, numop, planta) : -1;
    case OPSENVOL_COLUMNAS: return opdp_esfuerzos_elemento(tecla, numop, planta);
    case OPSENVOL_LISTADO_PILARES: return opdp_esfuerzos_pilar(tecla, numop, planta);
    case OPSENVOL_ESFUERZO_DE_MUROS: return opsenvol_opcion_esfuerzos_muros(tecla, numop, planta);
    case OPSENVOL_VISTA_3D:
        if (numop == FINOP_) return -1;
        aviso_interno("#514#", CIERTO);
        if (s_serv.vista_3d != NULL) s_serv.vista_3d(0, 0);
        return -1;
    default:
        ASERTO_TEXTO(id == OPSENVOL_NO_OPCION, "s_opeOpcion == OPSENVOL_NO_OPCION");
        return -1;
    }
}

}  // namespace

void opsenvol_registra_servicios(const opsenvol_servicios_t *s) { s_serv = s != NULL ? *s : opsenvol_servicios_t{}; }
const opsenvol_servicios_t *opsenvol_servicios(void) { return &s_serv; }
int32_t opsenvol_opcion_actual(void) { return s_opeOpcion; }
BOOL opsenvol_activa(void) { return s_resultados_losas_cerrados != 0; }

void opsenvol_reinicia(void)
{
    s_opeOpcion = OPSENVOL_NO_OPCION;
    s_resultados_losas_cerrados = 1;
    s_fila_menu = OPSENVOL_FILA_MENU;
}

/* ---------------------------------------------------------------- availability */

BOOL opsenvol_hay_resultados_losas(const planta_uni_t *planta)
{
    if (planta == NULL || s_serv.existen_resultados_losas == NULL || s_serv.consulta_losa == NULL) return FALSO;
    BOOL losa = FALSO;
    lista_t *l = pl_panyos(planta);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL && !losa; n = l_siguiente(n, l)) {
        const int32_t t = pa_tipo_panyo(static_cast<const panyo_t *>(l_dato(n)));
        losa = t == PANYO_LOSA || t == PANYO_LOSA_CIMENTACION || t == PANYO_RETICULAR;
    }
    if (!losa || !s_serv.existen_resultados_losas(obra_nombre())) return FALSO;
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
    if (planta == NULL || vdefObra.nombre == NULL || !muros_servidos()) return FALSO;
    for (const char *ext : {"DES", "EHP", "MUR"})
        if (!existe_tmp(vdefObra.nombre, ext)) return FALSO;
    lista_t *l = pl_vigas(planta);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        if (vi_tipo(static_cast<const viga_t *>(l_dato(n))) == VMURO_OBRA) return CIERTO;
    return FALSO;
}

BOOL opsenvol_disponible(const planta_uni_t *planta)
{
    return opsenvol_hay_resultados_losas(planta) || calculada_con_pilares() ||
           opsenvol_existe_fichero_dpp(&vdefObra) || hay_fuerzas() || opsenvol_hay_esfuerzos_muros(planta);
}

int opsenvol_opciones(const planta_uni_t *planta, int32_t ids[14])
{
    int n = 0;
    const BOOL fuerzas = hay_fuerzas();
    const uint16_t g = planta != NULL ? pl_nGrupo_planta(planta) : 0;
    if (fuerzas) ids[n++] = OPSENVOL_ENVOLVENTES_VIGAS;
    const BOOL armado = fuerzas && lectarm_existe_fichero(g);
    if (armado && ple_grupo_tiene_tipo_panyo(g, PANYO_UNIDIR)) ids[n++] = OPSENVOL_ENVOLVENTES_VIGUETAS;
    if (armado && ple_grupo_tiene_tipo_panyo(g, PANYO_ALVEOPLACA)) ids[n++] = OPSENVOL_ENVOLVENTES_ALVEOPLACAS;
    if (opsenvol_hay_resultados_losas(planta)) {
        for (int32_t id = 2; id <= 6; id++) ids[n++] = id;
        if (tiene_losa_cimentacion(planta)) {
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
    if (n == 0) {
        sonido_pitido(2);
        menu_desactiva_opcion(s_fila_menu, const_cast<opcion_menu_t *>(iniu_menu_A(1)));
        return s_opeOpcion;
    }
    std::vector<std::string> textos;
    std::vector<const char *> p;
    for (int i = 0; i < n; i++) textos.push_back(texto_opcion(ids[i]));
    for (const std::string &t : textos) p.push_back(t.c_str());
    char *titulo = msg_expande(tu_clave_mensaje(299));
    const int16_t k = di_DlogOpciones(titulo != NULL ? titulo : "", (int16_t)n, p.data());
    msg_libera(titulo);
    if (k >= 1 && k <= n) s_opeOpcion = ids[k - 1];
    return s_opeOpcion;
}

int opsenvol_operacion(char tecla, int numop, void *p)
{
    planta_uni_t *planta = static_cast<planta_uni_t *>(p);
    ASERTO_TEXTO(s_opeOpcion >= OPSENVOL_NO_OPCION && s_opeOpcion <= OPSENVOL_ESFUERZO_DE_MUROS,
                 "s_opeOpcion >= OPSENVOL_NO_OPCION && s_opeOpcion <= OPSENVOL_ESFUERZO_DE_MUROS");
    if (numop == FINOP_) {
        if (s_opeOpcion != OPSENVOL_NO_OPCION) corre_opcion(s_opeOpcion, tecla, FINOP_, planta);
        cierra_resultados_losas();
        s_opeOpcion = OPSENVOL_NO_OPCION;
        return -1;
    }
    if (s_opeOpcion == OPSENVOL_NO_OPCION) opsenvol_elige_opcion(planta);
    if (s_opeOpcion == OPSENVOL_NO_OPCION) {
        cierra_resultados_losas();
        return -1;
    }
    if (usa_losas(s_opeOpcion)) abre_resultados_losas();
    const int r = corre_opcion(s_opeOpcion, tecla, numop, planta);
    if (r != -1) return r;
    s_opeOpcion = OPSENVOL_NO_OPCION;
    cierra_resultados_losas();
    return 1;
}

/* ---------------------------------------------------------------- wall forces */

namespace {

planta_uni_t *planta_de(void *datos)
{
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
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, numop, d, NULL, NULL, on_seleccionar_muro,
                                          NULL, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

BOOL opsenvol_esfuerzos_muro(obra_t *obra, uint16_t id)
{
    if (obra == NULL || obra->nombre == NULL || !muros_servidos()) return FALSO;
    char *rutas[3] = {opath_fichero_obra_tmp(obra->nombre, "DES"), opath_fichero_obra_tmp(obra->nombre, "EHP"),
                      opath_fichero_obra_tmp(obra->nombre, "MUR")};
    auto libera = [&]() {
        for (char *r : rutas)
            if (r != NULL) cad_libera(r);
    };
    for (char *r : rutas)
        if (r == NULL || !vdir_existe_fichero(r)) {
            di_DlogInfo(MSG_FALTA_FICHERO, r != NULL ? r : "");
            libera();
            return FALSO;
        }
    const muro_t *muro = mur_busca_muro(id, obra_muros(obra));
    if (muro == NULL) {
        di_DlogInfo(MSG_FALTA_MURO, (int)id);
        libera();
        return FALSO;
    }
    FILE *des = fopen(rutas[0], "rb"), *ehp = fopen(rutas[1], "rb");
    BOOL hecho = FALSO;
    void *modelo = des != NULL && ehp != NULL ? s_serv.lee_modelo_muros(rutas[2]) : NULL;
    if (des == NULL || ehp == NULL || modelo == NULL) {
        di_DlogInfo(MSG_FALTA_FICHERO, des == NULL ? rutas[0] : ehp == NULL ? rutas[1] : rutas[2]);
    } else {
        const int32_t pos = s_serv.posicion_muro(modelo, id);
        if (pos < 0) {
            di_DlogInfo(MSG_FALTA_MURO, (int)id);
        } else {
            const uint32_t piezas = s_serv.num_piezas(modelo, pos);
            uint32_t total = 0;
            for (uint32_t k = 0; k < piezas; k++) total += s_serv.num_triangulos(modelo, pos, k);
            std::vector<uint32_t> indices((size_t)total * 3 + 1, 0);
            void *nudos = total > 0 ? s_serv.nudos_triangulos(modelo, pos, des, ehp, indices.data(), NULL) : NULL;
            if (nudos != NULL) {
                void *tri = s_serv.crea_triangulos(modelo, pos, indices.data(), total);
                std::vector<double> espesores(piezas, 0.0);
                for (uint32_t k = 0; k < piezas && s_serv.espesor_pieza != NULL; k++)
                    espesores[k] = s_serv.espesor_pieza(modelo, pos, k);
                char *t = msg_expande("#1419#");
                std::string titulo = std::string(t != NULL ? t : "") + ": " + (muro->referencia ? muro->referencia : "");
                msg_libera(t);
                const opsenvol_mef_t mef = {titulo.c_str(), tri, nudos, espesores.data(), piezas};
                s_serv.ver_resultados(&mef);
                if (s_serv.libera_triangulos != NULL) s_serv.libera_triangulos(tri);
                hecho = CIERTO;
            }
            if (nudos != NULL && s_serv.libera_nudos != NULL) s_serv.libera_nudos(nudos);
        }
    }
    if (modelo != NULL && s_serv.libera_modelo != NULL) s_serv.libera_modelo(modelo);
    if (des != NULL) fclose(des);
    if (ehp != NULL) fclose(ehp);
    libera();
    return hecho;
}
