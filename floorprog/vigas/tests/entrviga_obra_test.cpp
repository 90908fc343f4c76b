// Tests of beam entry on the test job (groups 0 to 2, see prueba_trabex.h)
// through the line-entry callbacks, with the floor's undo step: a diagonal
// from P1 to P3 through the beam support C, its undo and redo; a beam inside
// the panel of group 1 and the refusals that put the floor back.
#include "entrviga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <filesystem>
#include <cstdlib>

#include "../../tests/cajas_dialogo.h"
#include "confgce.h"
#include "convers.h"
#include "dgmur.h"
#include "popupitm.h"
#include "prueba_pantalla_planta.h"
#include "copiapl.h"
#include "entrprol.h"
#include "fichplan.h"
#include "leeplant.h"
#include "obra.h"
#include "murobra.h"
#include "velkdir.h"
#include "opciones.h"
#include "datosobr.h"
#include "defectos.h"
#include "ope.h"
#include "ctrlmenu.h"
#include "entestad.h"
#include "iniu.h"
#include "opcentor.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "procgr.h"
#include "prueba_floorprog.h"
#include "velkspy.h"
#include "prueba_floorprog_obra.h"
#include "prueba_obra.h"
#include "prueba_informes.h"
#include "prueba_menus_a.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "prueba_trabex.h"
#include "ptv.h"
#include "recintos.h"
#include "trozovig.h"
#include "undoredo.h"
#include "uni.h"
#include "unrece.h"
#include "vdefobra.h"
#include "velkdgen.h"
#include "vigageo.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";

class EntradaObra : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA));
        uni_reinicia();
        ope_reinicia();
        procgr_reinicia();
        prueba_fp_reinicia();
        ev_reinicia();
        ASSERT_TRUE(uni_pon_nombre_obra("PRUEBA"));
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        uni_registra_funciones_planta();
        mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
        ASSERT_NE(mainobra, nullptr);
        unre_crea();
        unrece_registra(&ope_GrupoActual);
        confgce_crea(0);
        confgce_datos_viga_actual()->tipoViga = VPLANA;
        confgce_datos_viga_actual()->ancho = 0.30;
        ep_fija_tolerancia_busqueda(0.02);
        setenv("ENPRUEBA", "1", 1);
    }
    void TearDown() override
    {
        unsetenv("ENPRUEBA");
        unsetenv("VELKTEST");
        ev_reinicia();
        ep_fija_tolerancia_busqueda(-1);
        confgce_libera();
        unre_libera();
        procgr_reinicia();
        ope_reinicia();
        ple_termina();
        if (mainobra != NULL) obu_libera(mainobra);
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        uni_reinicia();
        obra_libera(&vdefObra);
        tu_cierra();
        PruebaObra::TearDown();
    }
public:
    // The two clicks through the callbacks of the line-entry option.
    bool entra(double x1, double y1, double x2, double y2)
    {
        dgen_t *d = dgen_crea(ope_GrupoActual, "struct planta_uni_t *");
        const punto_t p{x1, y1}, q{x2, y2};
        bool entrada = false;
        if (ev_primer_punto(NULL, NULL, d, NULL, &p) == 1) {
            const size_t antes = (size_t)l_longitud(pl_vigas(ope_GrupoActual));
            ev_segundo_punto_viga(NULL, NULL, d, NULL, &q);
            entrada = (size_t)l_longitud(pl_vigas(ope_GrupoActual)) != antes;
        }
        dgen_libera(&d);
        return entrada;
    }
    // A one-way panel on the floor bounded by P1-A, A-C, C-B, B-P4 and
    // P4-P1, with its outline x 0..3, y 0..5; abierto: without P4-P1, so
    // that no contour can be made from its pieces (a damaged floor).
    static panyo_t *crea_panyo(planta_uni_t *pl, bool abierto = false)
    {
        lista_t *l = l_crear();
        for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
            viga_t *vi = (viga_t *)l_dato(n);
            for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
                trozo_viga_t *t = vi_trozo_viga(i, vi);
                const punto_t *o = trv_punto_origen(t), *e = trv_punto_extremo(t);
                const double mx = (o->x + e->x) / 2, my = (o->y + e->y) / 2;
                if ((my < 1e-6 && mx < 3) || (std::fabs(mx - 3) < 1e-6 && std::fabs(o->x - e->x) < 1e-6) ||
                    (std::fabs(my - 5) < 1e-6 && mx < 3) || (mx < 1e-6 && !abierto))
                    l_insertar_cola(t, l);
            }
        }
        panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(1.5, 2.5), 0.0, l, NULL, 0, 0, pl);
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
            t->panyo1 = pa;
            t->lados[0] = LADO_TRV_IZQ;
        }
        l_destruir(l);
        l_insertar_cola(pa, pl->panyos);
        lista_t *r = l_crear();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {3.0, 0.0}, {3.0, 5.0}, {0.0, 5.0}}) l_insertar_cola(p_crea(x, y), r);
        lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        recs[0] = r;
        pa_asigna_recs(recs, 1, pa, CIERTO);
        return pa;
    }
};

TEST_F(EntradaObra, UnaDiagonalPorUnApoyoDeVigaYSuDeshacerYRehacer)
{
    planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    planta_uni_t *antes = pl_copia(pl);
    ASSERT_TRUE(entra(0, 0, 6, 5));
    pl = ope_GrupoActual;
    // Two beams, P1-C and C-P3, meeting at the beam support C (3, 2.5).
    ASSERT_EQ(l_longitud(pl_vigas(pl)), PRUEBA_TRABEX_VIGAS + 2);
    viga_t *a = (viga_t *)l_dato(l_anterior(l_ultimo(pl_vigas(pl)), pl_vigas(pl)));
    viga_t *b = (viga_t *)l_dato(l_ultimo(pl_vigas(pl)));
    EXPECT_NEAR(vi_punto_origen(a)->x, 0.0, 1e-6);
    EXPECT_NEAR(vi_punto_extremo(a)->x, 3.0, 1e-6);
    EXPECT_NEAR(vi_punto_extremo(a)->y, 2.5, 1e-6);
    EXPECT_EQ(vi_apoyo_extremo(a), vi_apoyo_origen(b));
    EXPECT_EQ(ap_tipo(vi_apoyo_origen(a)), APO_PILAR);
    EXPECT_EQ(ap_tipo(vi_apoyo_extremo(b)), APO_PILAR);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    planta_uni_t *despues = pl_copia(pl);

    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    EXPECT_TRUE(pl_compara(despues, ope_GrupoActual));
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS + 2);
    pl_libera(antes);
    pl_libera(despues);
}

TEST_F(EntradaObra, UnaVigaDentroDelPanyoLoTieneAAmbosLados)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    panyo_t *pa = crea_panyo(pl);
    ASSERT_EQ(pa_num_trozos_viga(pa), 5);
    punto_t o = {0.5, 0.5}, e = {2.5, 0.5};
    l_insertar_cola(vt_crea(p_copia(&o), p_copia(&e), 99), pa_viguetas(pa));
    ASSERT_TRUE(entra(1, 1, 2, 2));
    pl = ope_GrupoActual;
    viga_t *vi = (viga_t *)l_dato(l_ultimo(pl_vigas(pl)));
    trozo_viga_t *t = vi_trozo_viga(0, vi);
    EXPECT_EQ(t->panyo1, pa);
    EXPECT_EQ(t->panyo2, pa);
    EXPECT_EQ(l_buscar(l_condicion_igual, t, pl_sinPanyo(pl)), nullptr);
    // Its contours were made again from its pieces: the outer one on the
    // faces of the beams around it, no longer the beams' axes it was given.
    punto_t min, max;
    pa_caja(pa, &min, &max);
    EXPECT_GT(min.x, 0.05);
    EXPECT_GT(min.y, 0.05);
    EXPECT_LT(max.x, 2.95);
    EXPECT_LT(max.y, 4.95);
    // Its joists were made again: the marker line put in its old list is gone.
    ASSERT_NE(pa_viguetas(pa), nullptr);
    for (nodo_lista_t *n = l_primero(pa_viguetas(pa)); n != NULL; n = l_siguiente(n, pa_viguetas(pa)))
        EXPECT_NE(vt_id((vigueta_t *)l_dato(n)), 99);
}

TEST_F(EntradaObra, UnaLineaQueNoSePuedeColocarDejaLaPlantaComoEstaba)
{
    // A panel whose pieces do not close (P4-P1 left out): the slab model
    // cannot make its contours again once a beam goes into it, says so, and
    // the floor stays as it was.
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    if (l_vacia(pl_panyos(pl))) crea_panyo(pl, true);
    planta_uni_t *antes = pl_copia(pl);
    std::vector<std::string> cajas = prueba_informes([&] { entra(1, 1, 2, 2); });
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas[0].find("no se cierra"), std::string::npos) << cajas[0];
    EXPECT_EQ(ev_apoyo_origen_pendiente(), nullptr);
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    pl_libera(antes);
}

// The pieces of a panel as the midpoints of their segments, sorted.
std::vector<std::pair<double, double>> medios(const panyo_t *pa)
{
    std::vector<std::pair<double, double>> v;
    for (uint16_t i = 0; i < pa_num_trozos_viga(pa); i++) {
        const trozo_viga_t *t = pa_trozos_viga(pa)[i];
        const punto_t *o = trv_punto_origen(t), *e = trv_punto_extremo(t);
        v.push_back({std::round((o->x + e->x) * 500) / 1000, std::round((o->y + e->y) * 500) / 1000});
    }
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(EntradaObra, UnaCuerdaDivideElPanyoEnDosConSusDatosYSeDeshace)
{
    // The chord P1-C cuts the panel x 0..3, y 0..5 into the triangle
    // P1-A-C and the quadrilateral P1-C-B-P4.
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    panyo_t *pa = crea_panyo(pl);
    pa_asigna_grupo(3, pa);
    planta_uni_t *antes = pl_copia(pl);
    ASSERT_TRUE(entra(0, 0, 3, 2.5));
    pl = ope_GrupoActual;
    ASSERT_EQ(l_longitud(pl_panyos(pl)), 2);
    panyo_t *p1 = (panyo_t *)l_dato(l_primero(pl_panyos(pl))), *p2 = (panyo_t *)l_dato(l_ultimo(pl_panyos(pl)));
    EXPECT_NE(p1->id_panyo, p2->id_panyo);
    for (panyo_t *p : {p1, p2}) {
        EXPECT_EQ(pa_tipo_panyo(p), PANYO_UNIDIR);
        EXPECT_DOUBLE_EQ(pa_entre(p), pa_entre(pa));
        EXPECT_DOUBLE_EQ(pa_ancho(p), pa_ancho(pa));
        EXPECT_EQ(pa_grupo(p), 3);
        EXPECT_NEAR(pa_punto(p)->x, 1.5, 1e-9);
    }
    viga_t *cuerda = (viga_t *)l_dato(l_ultimo(pl_vigas(pl)));
    ASSERT_EQ(vi_num_trozos_viga(cuerda), 1);
    trozo_viga_t *t = vi_trozo_viga(0, cuerda);
    EXPECT_TRUE((t->panyo1 == p1 && t->panyo2 == p2) || (t->panyo1 == p2 && t->panyo2 == p1));
    const std::vector<std::pair<double, double>> triangulo = {{1.5, 0}, {1.5, 1.25}, {3, 1.25}};
    const std::vector<std::pair<double, double>> cuadrilatero = {{0, 2.5}, {1.5, 1.25}, {1.5, 5}, {3, 3.75}};
    const bool triPrimero = medios(p1) == triangulo;
    EXPECT_EQ(medios(triPrimero ? p1 : p2), triangulo);
    EXPECT_EQ(medios(triPrimero ? p2 : p1), cuadrilatero);
    // Both sides get their joists again.
    EXPECT_GT(l_longitud(pa_viguetas(p1)), 0);
    EXPECT_GT(l_longitud(pa_viguetas(p2)), 0);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    planta_uni_t *despues = pl_copia(pl);

    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_TRUE(pl_compara(antes, ope_GrupoActual));
    EXPECT_EQ(l_longitud(pl_panyos(ope_GrupoActual)), 1);
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    EXPECT_TRUE(pl_compara(despues, ope_GrupoActual));
    EXPECT_EQ(l_longitud(pl_panyos(ope_GrupoActual)), 2);
    EXPECT_EQ(prueba_invariantes_planta(ope_GrupoActual), "");
    pl_libera(antes);
    pl_libera(despues);
}

int16_t s_zona = ENTE_ZONA_DIBUJO;
punto_t s_punto = {0, 0};
int16_t zona() { return s_zona; }
void punto(punto_t *p) { *p = s_punto; }

// The beam row driven by events of the environment: clicks and the end
// event at a zone and a point.
class FilaVigas : public EntradaObra {
protected:
    void SetUp() override
    {
        EntradaObra::SetUp();
        prueba_menus_a(zona, punto);
        pl_ = ope_activa_grupo(2, 0, FALSO);
        ctrlm_activa_opcion(0, 4, pl_);
    }
    void TearDown() override
    {
        ctrlm_reinicia();
        opc_reinicia();
        ente_reinicia();
        EntradaObra::TearDown();
    }
    int evento(char tecla, double x, double y, int16_t z = ENTE_ZONA_DIBUJO)
    {
        s_zona = z;
        s_punto = {x, y};
        return ev_opcion_entrar_vigas(tecla, 4, ope_GrupoActual);
    }
    static int fila()
    {
        int m = 0, f = 0;
        ctrlm_opcion_actual(&m, &f);
        return 100 * m + f;
    }
    planta_uni_t *pl_ = NULL;
};

TEST_F(FilaVigas, LaPrimeraVezAbreLaVigaActualYUnSegundoClicCercaSeIgnora)
{
    EXPECT_EQ(evento('1', 1, 1), 0);
    EXPECT_EQ(fila(), 6);
    EXPECT_TRUE(confgce_esta_seleccionada_VigaActual());
    ctrlm_activa_opcion(0, 4, ope_GrupoActual);
    const int32_t n = l_longitud(pl_vigas(ope_GrupoActual));
    evento('0', 1, 1);   // the first pass starts the line option
    evento('1', 1, 1);
    ASSERT_NE(ev_apoyo_origen_pendiente(), nullptr);
    evento('1', 1, 1.24);
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), n);
    EXPECT_NE(ev_apoyo_origen_pendiente(), nullptr);
    evento('1', 1, 1.26);
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), n + 1);
    EXPECT_EQ(ev_apoyo_origen_pendiente(), nullptr);
    EXPECT_TRUE(unre_posible_UNDO());
}

TEST_F(FilaVigas, ElFinEnLaZonaDeDibujoCambiaDeVigaSoloSinPrimerPunto)
{
    confgce_selecciona_VigaActual();
    EXPECT_EQ(evento('2', 1, 1, ENTE_ZONA_DIBUJO), 1);
    EXPECT_EQ(fila(), 6);
    // With a first point pending the end event drops it and stays.
    ctrlm_activa_opcion(0, 4, ope_GrupoActual);
    evento('0', 1, 1);
    evento('1', 1, 1);
    ASSERT_NE(ev_apoyo_origen_pendiente(), nullptr);
    evento('2', 1, 1);
    EXPECT_EQ(ev_apoyo_origen_pendiente(), nullptr);
    EXPECT_EQ(fila(), 4);
}

// The wall beams of the floor of group g.
static int vigas_muro(uint16_t g)
{
    planta_uni_t *pl = ple_grupo_numero(g);
    int n = 0;
    for (nodo_lista_t *m = l_primero(pl_vigas(pl)); m != NULL; m = l_siguiente(m, pl_vigas(pl)))
        if (vi_tipo((viga_t *)l_dato(m)) == VMURO_OBRA) n++;
    return n;
}

TEST_F(EntradaObra, UnMuroSeEntraEnTodosLosGruposDeSuRangoYSeDeshaceDeUnaVez)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    muro_t *muro = mur_crea_defecto(0, PRUEBA_TRABEX_GRUPOS, &vdefObra);
    const punto_t p1{1, 1}, p2{1, 4};
    BOOL pedir = FALSO;
    ASSERT_TRUE(ev_entra_muro_en_grupos(&p1, &p2, muro, &pl, FALSO, 1, &pedir));
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(pl, ope_GrupoActual);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 1) << "grupo " << g;
    ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.DAT\\MUROS.DAT", ruta, sizeof ruta);
    EXPECT_TRUE(std::filesystem::exists(ruta)) << ruta;
    // The current beam is the one it was before the wall.
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VPLANA);

    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 0) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
    ASSERT_TRUE(unre_posible_REDO());
    unre_rehacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 1) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    mur_libera(muro, &vdefObra);
}

// The wall data dialog as the wall row runs it: the end group and the
// foundation kind chosen, then accepted (or cancelled).
int s_dialogos = 0;
int16_t s_finMuro = 1;
int16_t s_pasoMuro = 0;
int16_t responde_muro(qdlog d, qevt)
{
    switch (s_pasoMuro++) {
    case 0:
        s_dialogos++;
        pop_SetSeleccion(d, 9, 1);   // groups 1 and 2: the top one
        dgmur_item(d, dlg_GetItem(d, 9), nullptr);
        break;
    case 1: dgmur_item(d, dlg_GetItem(d, 51), nullptr); break;
    default:
        s_pasoMuro = 0;
        dlg_TerminaDlog(s_finMuro);
        break;
    }
    return 1;
}

// The wall row driven by events of the environment, as the beam row.
class FilaMuros : public EntradaObra {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        EntradaObra::SetUp();
        // With a screen the floor checks of the group saves would ask;
        // a test run lists instead.
        setenv("VELKTEST", "1", 1);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        conv_carga_textos();
        prueba_menus_a(zona, punto);
        pl_ = ope_activa_grupo(1, 0, FALSO);
        // The kept dialog record takes the responder.
        muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
        dgmur_datos_t datos = {&vdefObra, m, 1.0, 0.0, 0, 0};
        qdlog d = dgmur_prepara_dialogo(&datos, CIERTO, FALSO);
        ASSERT_NE(d, nullptr);
        dgmur_termina_dialogo();
        mur_libera(m, &vdefObra);
        dlg_SetFuncDlog(d, responde_muro);
        s_dialogos = 0;
        s_pasoMuro = 0;
        s_finMuro = 1;
        ctrlm_activa_opcion(0, 5, pl_);
    }
    void TearDown() override
    {
        ctrlm_reinicia();
        opc_reinicia();
        ente_reinicia();
        ev_reinicia();
        dgmur_libera_dialogo();
        conv_libera_textos();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        mur_libera_muros_obra(&vdefObra);
        EntradaObra::TearDown();
    }
    int evento(char tecla, double x, double y, int16_t z = ENTE_ZONA_DIBUJO)
    {
        s_zona = z;
        s_punto = {x, y};
        return ev_opcion_entrar_muros(tecla, 5, ope_GrupoActual);
    }
    planta_uni_t *pl_ = NULL;
};

TEST_F(FilaMuros, UnMuroEntradoPorLaFilaEstaEnTodosSusGruposYSeDeshaceDeUnaVez)
{
    evento('0', 1, 1);   // the wall data dialog, then the line option
    ASSERT_EQ(s_dialogos, 1);
    ASSERT_NE(ev_datos_muro(), nullptr);
    uint16_t g1 = 0, g2 = 0;
    mur_grupos(ev_datos_muro(), &g1, &g2);
    EXPECT_EQ(g1, 0);
    EXPECT_EQ(g2, PRUEBA_TRABEX_GRUPOS);
    const std::string referencia = mur_referencia(ev_datos_muro());
    evento('1', 1, 1);
    ASSERT_NE(ev_apoyo_origen_pendiente(), nullptr);
    evento('1', 1, 1.24);   // 0.24 m: a slip, the first point stays
    EXPECT_NE(ev_apoyo_origen_pendiente(), nullptr);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 0) << "grupo " << g;
    evento('1', 1, 4);
    EXPECT_EQ(ev_apoyo_origen_pendiente(), nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 1) << "grupo " << g;
    ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
    EXPECT_EQ(mur_referencia(mur_muro(obra_muros(&vdefObra), 0)), referencia);
    // The next wall is given a reference of its own.
    EXPECT_NE(mur_referencia(ev_datos_muro()), referencia);
    EXPECT_EQ(s_dialogos, 1);

    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 0) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
    unre_rehacer();
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(vigas_muro(g), 1) << "grupo " << g;
    EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
}

TEST_F(FilaMuros, ElFinEnLaZonaDeDibujoVuelveAlDialogoYCancelarloTerminaLaFila)
{
    evento('0', 1, 1);
    ASSERT_EQ(s_dialogos, 1);
    EXPECT_EQ(evento('2', 1, 1), 1);
    EXPECT_EQ(s_dialogos, 1);
    s_finMuro = 0;
    EXPECT_EQ(evento('1', 1, 1), -1);
    EXPECT_EQ(s_dialogos, 2);
    // Cancelling kept the wall data the user had accepted before.
    ASSERT_NE(ev_datos_muro(), nullptr);
    EXPECT_EQ(ev_apoyo_origen_pendiente(), nullptr);
}

}   // namespace

namespace {

// A wall L from (1, 0) on P1-A to a free end at (1, 4), over groups 1 and
// 2, then a wall T whose line crosses L's beam at (1, 2) and the beam A-C
// at (3, 2).  On the floor of group 2 (no panels) T's span (1, 2)-(3, 2)
// closes the outline L, P1-A, A-C: a new panel on one side, whose sides
// nobody has assigned yet, and the two spans of T either side of A-C are
// one wall beam, whose slabs are compared piece by piece.  Entered in
// either direction, with and without the panel of group 1.
TEST_F(EntradaObra, UnMuroQueCruzaLaVigaDeOtroMuroSeEntraYSeDeshace)
{
    // L the first wall, T the one crossing it at x.
    struct caso_t {
        const char *nombre;
        bool panyo;
        punto_t l1, l2, t1, t2, x;
    } casos[] = {
        {"con el panyo del grupo 1", true, {1, 0}, {1, 4}, {0.5, 2}, {4.5, 2}, {1, 2}},
        {"sin panyo", false, {1, 0}, {1, 4}, {0.5, 2}, {4.5, 2}, {1, 2}},
        {"sin panyo, de derecha a izquierda", false, {1, 0}, {1, 4}, {4.5, 2}, {0.5, 2}, {1, 2}},
        // L free at both ends: its stretches beyond the crossing bound no area.
        {"primer muro libre en ambos extremos", false, {4, 1}, {4, 4}, {0, 2}, {6, 2}, {4, 2}},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
        if (c.panyo) crea_panyo(pl);
        auto entra_muro = [&](punto_t p1, punto_t p2) {
            muro_t *m = mur_crea_defecto(1, 2, &vdefObra);
            BOOL pedir = FALSO;
            planta_uni_t *q = ope_activa_grupo(1, 0, FALSO);
            const BOOL r = ev_entra_muro_en_grupos(&p1, &p2, m, &q, FALSO, 1, &pedir);
            mur_libera(m, &vdefObra);
            return r;
        };
        ASSERT_TRUE(entra_muro(c.l1, c.l2));
        std::vector<uint8_t> antes[3];
        for (uint16_t g = 1; g <= 2; g++) antes[g] = prueba_bytes_planta(ple_grupo_numero(g));
        const std::string base = vdefRefBase;
        BOOL entrado = FALSO;
        // (the fixture's contour rebuild leaves the new panel without an
        // outline, so its joists warn under ENPRUEBA: answered here)
        const std::vector<std::string> cajas = prueba_informes([&] { entrado = entra_muro(c.t1, c.t2); });
        EXPECT_TRUE(entrado);
        for (const std::string &t : cajas) {
            EXPECT_EQ(t.find("ERROR INTERNO"), std::string::npos) << t;
            EXPECT_EQ(t.find("no se cierra"), std::string::npos) << t;
        }
        EXPECT_FALSE(prueba_registrado(unidad, "trv->lados[0] != LADO_TRV_NO_ASIGNADO"));
        EXPECT_FALSE(prueba_registrado(unidad, "trv->lados[1] != LADO_TRV_NO_ASIGNADO"));
        ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 2u);
        for (uint16_t g = 1; g <= 2; g++) {
            SCOPED_TRACE("grupo " + std::to_string(g));
            planta_uni_t *q = ple_grupo_numero(g);
            EXPECT_EQ(prueba_invariantes_planta(q), "");
            // L cut at the crossing: two pieces meeting there.
            int enCruce = 0;
            for (nodo_lista_t *n = l_primero(pl_vigas(q)); n != NULL; n = l_siguiente(n, pl_vigas(q))) {
                viga_t *vi = (viga_t *)l_dato(n);
                if (vi_tipo(vi) != VMURO_OBRA) continue;
                for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++)
                    for (const punto_t *p : {trv_punto_origen(vi_trozo_viga(i, vi)), trv_punto_extremo(vi_trozo_viga(i, vi))})
                        if (std::fabs(p->x - c.x.x) < 1e-6 && std::fabs(p->y - c.x.y) < 1e-6) enCruce++;
            }
            EXPECT_EQ(enCruce, 4);
        }

        planta_uni_t *despues[3] = {};
        for (uint16_t g = 1; g <= 2; g++) despues[g] = pl_copia(ple_grupo_numero(g));
        ASSERT_TRUE(unre_posible_UNDO());
        unre_deshacer();
        // Byte for byte, but for the job's running base of support
        // references, which a floor's save writes and no undo winds back,
        // and the floor's own next reference, which its save keeps when it
        // ran ahead of that base.
        const std::string siguiente = vdefRefBase;
        EXPECT_NE(siguiente, base);
        snprintf(vdefRefBase, sizeof vdefRefBase, "%s", base.c_str());
        for (uint16_t g = 1; g <= 2; g++) {
            planta_uni_t *q = ple_grupo_numero(g);
            const std::string propia = q->refBaseBrochal;
            snprintf(q->refBaseBrochal, sizeof q->refBaseBrochal, "%s", base.c_str());
            EXPECT_EQ(prueba_bytes_planta(q), antes[g]) << "grupo " << g;
            snprintf(q->refBaseBrochal, sizeof q->refBaseBrochal, "%s", propia.c_str());
        }
        snprintf(vdefRefBase, sizeof vdefRefBase, "%s", siguiente.c_str());
        EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
        ASSERT_TRUE(unre_posible_REDO());
        unre_rehacer();
        for (uint16_t g = 1; g <= 2; g++) {
            EXPECT_TRUE(pl_compara(despues[g], ple_grupo_numero(g))) << "grupo " << g;
            pl_libera(despues[g]);
        }
        EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 2u);
        while (unre_posible_UNDO()) unre_deshacer();
        unre_vacia_pila();
        mur_libera_muros_obra(&vdefObra);
    }
}

// A wall over groups 1 and 2 that fails part-way: in group 1 or in group 2
// a beam passes 15 mm beside the wall's end, so that the wall's end in that
// floor goes onto it, dividing it, and the wall then overlaps it ("#974#").
// Started in either group: the starting group goes back from the edit's
// base copy, the other from its own; when group 2 fails, group 1 already
// holds the wall.  Every group goes back as it was: the floors as the writer
// writes them and the group files the restore saves, byte for byte, with
// the undo stack recording or not (the wall generation runs with it off and
// without saving on each group change).
TEST_F(EntradaObra, UnMuroQueFallaAMitadDeUnGrupoDejaLosGruposComoEstaban)
{
    struct caso_t {
        uint16_t desviado, inicio;
        bool conUndo;
    } casos[] = {
        {1, 1, false}, {2, 1, false}, {1, 2, false}, {2, 2, false},
        {1, 1, true},  {2, 1, true},  {1, 2, true},  {2, 2, true},
    };
    auto fichero = [](uint16_t g) {
        char *n = fpl_nombre_fichero_planta(vdefObra.nombre, g, FALSO);
        char ruta[VELK_MAX_PATH];
        vdir_ruta_sistema(n, ruta, sizeof ruta);
        cad_libera(n);
        return UnidadPrueba::lee(ruta);
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE("falla en el grupo " + std::to_string(c.desviado) + ", empezado en el " +
                     std::to_string(c.inicio) + (c.conUndo ? ", con deshacer" : ", sin deshacer"));
        ope_activa_grupo(c.desviado, 0, FALSO);
        ASSERT_TRUE(entra(2.015, 2.0, 2.015, 3.0));
        planta_uni_t *pl = ope_activa_grupo(c.inicio, 0, FALSO);
        std::vector<uint8_t> antes[3];
        std::string ficheros[3];
        for (uint16_t g = 0; g <= 2; g++) {
            ASSERT_TRUE(ope_graba_planta(ple_grupo_numero(g), FALSO, FALSO));
            antes[g] = prueba_bytes_planta(ple_grupo_numero(g));
            ficheros[g] = fichero(g);
            ASSERT_FALSE(ficheros[g].empty());
        }
        const std::string base = vdefRefBase;
        if (!c.conUndo) {
            unre_desactiva();
            procgr_pon_pasando_test(CIERTO);
        }
        muro_t *m = mur_crea_defecto(1, 2, &vdefObra);
        const punto_t p1{1, 1}, p2{2, 2};
        BOOL pedir = FALSO, entrado = CIERTO;
        std::vector<std::string> cajas;
        const std::string mensajes = prueba_mensajes_test(unidad, [&] {
            cajas = prueba_informes([&] { entrado = ev_entra_muro_en_grupos(&p1, &p2, m, &pl, FALSO, 1, &pedir); });
        });
        mur_libera(m, &vdefObra);
        if (!c.conUndo) {
            procgr_pon_pasando_test(FALSO);
            unre_activa();
        }
        EXPECT_FALSE(entrado);
        EXPECT_NE(mensajes.find("La viga se solapa con otra viga de la planta."), std::string::npos) << mensajes;
        for (const std::string &t : cajas) EXPECT_EQ(t.find("ERROR INTERNO"), std::string::npos) << t;
        EXPECT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 0u);
        EXPECT_EQ(ope_nGrupoActual, c.inicio);
        EXPECT_EQ(pl, ope_GrupoActual);
        EXPECT_EQ(vdefRefBase, base);
        for (uint16_t g = 0; g <= 2; g++) {
            SCOPED_TRACE("grupo " + std::to_string(g));
            planta_uni_t *q = ple_grupo_numero(g);
            EXPECT_EQ(vigas_muro(g), 0);
            EXPECT_EQ(prueba_invariantes_planta(q), "");
            EXPECT_EQ(prueba_bytes_planta(q), antes[g]);
            EXPECT_EQ(fichero(g), ficheros[g]);
        }
        // the next case on the job as the fixture wrote it
        EntradaObra::TearDown();
        EntradaObra::SetUp();
    }
}

}   // namespace
