// Tests of the floor check before saving and of its reports: fixture
// floors that each break one step, with the message shown and whether the
// floor passes.
#include "compplan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "bidir.h"
#include "cajas_obra.h"
#include "cargas.h"
#include "contorno.h"
#include "fichplan.h"
#include "cpant.h"
#include "geoobra.h"
#include "obracond.h"
#include "murobra.h"
#include "pantuni.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "tabarmlo.h"
#include "tablas.h"
#include "tabrec.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkmsg.h"
#include "vigageo.h"
#include "vigmuro.h"
#include "vigueta.h"

namespace {

// What the shell answers when the check asks it to correct wrong beams.
int16_t s_vigasCorregidas = 1;
int s_peticionesCorreccion = 0;

class Comprobacion : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        // Slab covers, from which the job's minimum dimensions follow.
        tablaArm_t t = prueba_opciones_losas_guardadas(vdefObra.normaHorm);
        t.recub_losas[0] = t.recub_losas[1] = 2.5;
        t.recub_losas_cim[0] = t.recub_losas_cim[1] = 4.0;
        tabarmlo_graba_opciones(&t, vdefObra.normaHorm);
        vdefObra.datosRes.opcVigas->recubrimiento_cimentacion[0] = 4.0;
        vdef_asigna_sep_min_barras(1);
        vdef_calcula_recubrimientos();
        s_vigasCorregidas = 1;
        s_peticionesCorreccion = 0;
        fpl_registra_funciones_cambios_carga_planta(
            [](uint16_t, uint16_t, planta_uni_t *, lista_t *) {}, [](planta_uni_t *, lista_t *, uint16_t) -> int16_t { return 0; },
            [](uint16_t) {},
            [](planta_uni_t *, int16_t avisar, int16_t modo) -> int16_t {
                EXPECT_EQ(avisar, 1);
                EXPECT_EQ(modo, 0);
                s_peticionesCorreccion++;
                return s_vigasCorregidas;
            },
            [](lista_t *, planta_uni_t *, int16_t, int16_t) {}, [](const char *, const char *) {}, [] {});
    }
    void TearDown() override
    {
        // The job leaves with no walls (a job without a name holds none).
        if (mur_busca_muro(5, obra_muros(&vdefObra)) != NULL) mur_borra_muro(5, obra_muros(&vdefObra), &vdefObra);
        fpl_libera_funciones_cambios_carga_planta();
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    // The one-button boxes that f shows, as the test-run log holds them.
    std::string mensajes(const std::function<void()> &f)
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(lst);
        unidad.pon("VELKTEST", "1");
        f();
        unidad.quita("VELKTEST");
        return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
    }

public:   // for the fixture floors of the table
    apoyo_t *libre(double x, double y) { return apoyo(APO_NADA, x, y); }
    // A beam with a slab beside it (so that it is not a loose beam).
    viga_t *viga_con_losa(tipoViga_t tipo, double ancho, double x0, double y0, double x1, double y1)
    {
        viga_t *vi = viga(tipo, ancho, {libre(x0, y0), libre(x1, y1)}, 0.5);
        panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
        return vi;
    }
    lista_t *cargas_superficiales() { return pl_->cargass; }
    // A solid slab beside a beam and, on its other side, a one-way panel
    // with one joist alignment and joists of the given kinds.
    void unidireccional_con_viguetas(std::initializer_list<int> tipos)
    {
        viga_t *vi = viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
        panyo_t *pa = panyo(PANYO_UNIDIR, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.30);
        if (pa->viguetas == NULL) pa->viguetas = l_crear();
        double y = -0.5;
        for (int id : tipos) l_insertar_cola(vt_crea(p_crea(0, y), p_crea(5, y), (char)id), (lista_t *)pa->viguetas), y -= 0.1;
        if (pa->alineaciones_viguetas == NULL) pa->alineaciones_viguetas = l_crear();
        double *d = (double *)mem_malloc(sizeof(double));
        *d = 0.5;
        l_insertar_cola(d, (lista_t *)pa->alineaciones_viguetas);
    }

    // A job wall over groups 0 and 1 along (x0, y0)-(x1, y1) and its wall
    // beam on the floor, with solid slabs beside it whose tops are at the
    // given offsets (cm).
    viga_t *muro_entre_losas(double x0, double y0, double x1, double y1, int16_t izq, int16_t der)
    {
        if (mur_busca_muro(5, obra_muros(&vdefObra)) != NULL) mur_borra_muro(5, obra_muros(&vdefObra), &vdefObra);
        muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
        m->id = 5;
        mur_asigna_tipo_cimentacion(MURO_CON_VINCULACION_EXTERIOR, m);
        m->org = punto_t{x0, y0};
        m->ext = punto_t{x1, y1};
        arr_AnyadirPuntero(vdefObra.muros, m);
        datosSeccionViga s = seccion(VMURO_OBRA, 0.3);
        vsec_inicia_muro(&s, 5);
        viga_t *vi = viga(s, {libre(x0, y0), libre(x1, y1)});
        for (int i = 0; i < 5; i++)   // the wall's widths at the floor, one correction a call
            if (vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, vdef_planta_activa_grupo(1), &vdefObra, CIERTO)) break;
        panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}}, 0.25)->desnivel = izq;
        panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.25)->desnivel = der;
        return vi;
    }
    bigpilar_t *columna(double x, double y)
    {
        poligono_t *pg = pg_crea();
        for (auto [dx, dy] : {std::pair{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}}) pg_anade_vertice(p_crea(x + dx, y + dy), pg);
        bigpilar_t *bp = bp_crea_de_pantalla(pg, (uint16_t)(l_longitud(pl_->pilares) + 1), 1, x, y, 0.4, 0.4, 0);
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
};

// One fixture floor per broken step: the message it shows and whether the
// floor still passes.
TEST_F(Comprobacion, UnaPlantaPorPaso)
{
    struct caso {
        const char *nombre;
        std::function<void(Comprobacion &)> monta;
        const char *mensaje;   // "" none
        bool pasa;
    } casos[] = {
        {"planta correcta", [](Comprobacion &t) { t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0); }, "", true},
        {"viga suelta", [](Comprobacion &t) { t.viga(VPLANA, 0.3, {t.libre(0, 0), t.libre(5, 0)}); },
         "La viga 1 no se apoya en nada ni tiene forjados a sus lados", false},
        {"plana de 0.049", [](Comprobacion &t) { t.viga_con_losa(VPLANA, 0.049, 0, 0, 5, 0); },
         "Ancho de viga incorrecto: 1", false},
        {"normal de 2.1", [](Comprobacion &t) { t.viga_con_losa(VPLANA, 2.1, 0, 0, 5, 0); },
         "Ancho de viga incorrecto: 1", false},
        {"fuera de rango",
         [](Comprobacion &t) {
             t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             t.viga_con_losa(VPLANA, 0.3, 0, 10, 305, 10);
         },
         "La viga 2 tiene coordenadas fuera de rango", false},
        {"cruza un pilar",
         [](Comprobacion &t) {
             t.columna(2.5, 0);
             t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
         },
         "Vigas que atraviesan pilares: 1 (grupo 1)", false},
        {"alas sin canto ni forjado",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VT_CANTOF, 0.3, {t.libre(0, 0), t.libre(5, 0)}, 0.5);
             vi_asigna_ala_izquierda(0.4, vi);
         },
         "La viga 1 tiene alas sin canto y ningun forjado a su lado", false},
        {"serie de armado inexistente",
         [](Comprobacion &t) {
             t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             vi_asigna_serie_armado(200, t.viga_con_losa(VPLANA, 0.3, 0, 3, 5, 3));
         },
         "La viga 2 tiene una serie de armado que no existe. Revise las series de armado de vigas de la obra", false},
        {"series de armado inexistentes",
         [](Comprobacion &t) {
             vi_asigna_serie_armado(200, t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0));
             vi_asigna_serie_armado(201, t.viga_con_losa(VPLANA, 0.3, 0, 3, 5, 3));
         },
         "Las vigas 1, 2 tienen una serie de armado que no existe. Revise", false},
        {"canto menor que el minimo",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VT_CANTOF, 0.3, {t.libre(0, 0), t.libre(5, 0)}, 0.05);
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}}, 0.04);
         },
         "La viga 1 tiene un canto menor que el minimo (8 cm)", false},
        {"canto menor que el forjado",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VT_CANTOF, 0.3, {t.libre(0, 0), t.libre(5, 0)}, 0.20);
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}}, 0.30);
         },
         "La viga 1 tiene menos canto que el forjado que la rodea", false},
        {"losa delgada",
         [](Comprobacion &t) {
             viga_t *vi = t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.05);
         },
         "La losa 2 tiene 5 cm de canto, menos que el minimo (8 cm)", false},
        {"viga plana en losa sobre terreno",
         [](Comprobacion &t) {
             viga_t *a = t.viga_con_losa(VCIMENTACION, 0.5, 0, 0, 5, 0);
             viga_t *b = t.viga_con_losa(VPLANA, 0.3, 0, 3, 5, 3);
             t.panyo(PANYO_LOSA_CIMENTACION, {{vi_trozo_viga(0, a), LADO_TRV_DER}, {vi_trozo_viga(0, b), LADO_TRV_DER}}, 0.5);
         },
         "Vigas 2 que no pueden estar en la losa sobre terreno 3", false},
        // So deep a slab on ground that no mesh of the tables reaches its
        // minimum: its default has no bars and is not valid.
        {"armadura base sin definir",
         [](Comprobacion &t) {
             viga_t *vi = t.viga_con_losa(VCIMENTACION, 0.3, 0, 0, 5, 0);
             t.panyo(PANYO_LOSA_CIMENTACION, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 5.0);
         },
         "Forjados sin armadura base definida: 2", false},
        {"armadura base no valida",
         [](Comprobacion &t) {
             viga_t *vi = t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             panyo_t *pa = t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.25);
             const int16_t fi[4] = {1, 1, 1, 1}, cada[4] = {333, 333, 333, 333};
             if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = pa_crea_arm_base();
             pabi_asigna_arm_base_fi_cada(pa, fi, cada);
         },
         "Forjados con armadura base no valida para su canto: 2", false},
        {"losa con su armadura base por defecto",
         [](Comprobacion &t) {
             viga_t *vi = t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.25);
         },
         "", true},
        {"placas alveolares incorrectas",
         [](Comprobacion &t) {
             viga_t *vi = t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             panyo_t *pa = t.panyo(PANYO_ALVEOPLACA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.25);
             prueba_alveoplaca(pa)->comprobar_panyo = FALSO;   // its hollow-core data fail their check
         },
         "Forjados de placas alveolares incorrectos: 2", false},
        {"porticos distintos",
         [](Comprobacion &t) {
             t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             // Two alignments declared equal frames with different beam counts.
             planta_uni_t *pl = t.pl_;
             if (pl->alivigas == NULL) pl->alivigas = arr_CrearPunteros();
             for (int n : {1, 2}) {
                 aliviga_t *a = alvi_crea(CIERTO);
                 for (int k = 0; k < n; k++) alvi_anyade_posicion(1, a, CIERTO);
                 alvi_asigna_id(1, a);
                 arr_AnyadirPuntero(pl->alivigas, a);
             }
         },
         "Los porticos iguales no coinciden", false},
        {"vigas mal sin corregir",
         [](Comprobacion &t) {
             t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             s_vigasCorregidas = 0;
         },
         "", false},
        {"carga superficial sin area",
         [](Comprobacion &t) {
             t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             lista_t *r = l_crear();
             for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 1.0}, {2.0, 2.0}}) l_insertar_cola(p_crea(x, y), r);
             l_insertar_cola(car_crea(co_crea(co_crea_recinto(r), NULL, NULL), 1.0, 1), t.cargas_superficiales());
         },
         "Carga superficial de area nula en: [0.00, 0.00] [1.00, 1.00] [2.00, 2.00]", true},
        {"alas de forjado sin unidireccional",
         [](Comprobacion &t) { vi_asigna_ala_izquierda(0.4, t.viga_con_losa(VPLANA_BOVEDILLA, 0.3, 0, 0, 5, 0)); },
         "Vigas de forjado con alas sin forjado unidireccional a su lado: 1", false},
        {"cimentacion con un extremo libre",
         [](Comprobacion &t) { t.viga_con_losa(VCIMENTACION, 0.5, 0, 0, 5, 0); },
         "Vigas de cimentacion sin pilar ni viga que las sostenga: 1", false},
        {"cimentacion entre apoyos de viga",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VCIMENTACION, 0.5, {t.apoyo(APO_VIGA, 0, 0), t.apoyo(APO_VIGA, 5, 0)}, 0.5);
             vi_asigna_tension_admisible(1.0, vi);
             vi_asigna_modulo_balasto(1.0, vi);
         },
         "", true},
        {"cimentacion sobre una viga de tipo 7",
         [](Comprobacion &t) {
             apoyo_t *b = t.apoyo(APO_VIGA, 5, 0);
             t.viga(VCIMENTACION, 0.5, {t.apoyo(APO_VIGA, 0, 0), b}, 0.5);
             t.viga(VTIPO_7, 0.3, {b, t.apoyo(APO_VIGA, 5, 5)}, 0.5);
         },
         "Vigas de cimentacion sin pilar ni viga que las sostenga: 1", false},
        // a notice only: the floor still passes
        {"apoyada en una viga especial",
         [](Comprobacion &t) {
             apoyo_t *b = t.apoyo(APO_VIGA, 5, 0);
             t.viga_con_losa(VPLANA, 0.3, 0, 3, 5, 3);
             viga_t *vi = t.viga(VPLANA, 0.3, {t.apoyo(APO_VIGA, 0, 0), b}, 0.5);
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
             vi->conexionExt = 1;
             t.viga(VTIPO_7, 0.3, {b, t.apoyo(APO_VIGA, 5, -5)}, 0.5);
         },
         "Vigas apoyadas en vigas especiales: 2", true},
        {"pantalla con tensiones distintas",
         [](Comprobacion &t) {
             viga_t *a = t.viga_con_losa(VPIL_PANTALLA, 0.3, 0, 0, 5, 0);
             viga_t *b = t.viga_con_losa(VPIL_PANTALLA, 0.3, 0, 3, 5, 3);
             vi_asigna_tension_admisible(0.2, a);
             vi_asigna_tension_admisible(0.3, b);
             t.pantalla({t.columna(20, 20)}, {a, b});
         },
         "Las vigas de la pantalla del pilar", false},
        {"solapadas",
         [](Comprobacion &t) {
             t.viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
             t.viga_con_losa(VPLANA, 0.3, 1, 0.05, 4, 0.05);
         },
         "La viga 1 se solapa con la viga 2", false},
        // A beam 0.6 deep with a 0.4 flange 0.2 deep on its left, and the
        // slab there 0.3 deep: the beam raised 0.3 above the slab, the slab
        // lies under the flange, in the downstand; the slab 0.1 down, across
        // the flange's underside.
        {"forjado en el descuelgue",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VT_CANTOF, 0.3, {t.libre(0, 0), t.libre(5, 0)}, 0.6);
             vi_asigna_ala_izquierda(0.4, vi);
             vi->secViga.cantoAla = 0.2;
             vi->secViga.desnivel = 0.3;
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
         },
         "Vigas con forjados dentro de su descuelgue: 1. Cambie el canto de la viga o el nivel del forjado", false},
        {"forjado entre descuelgue y ala",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VT_CANTOF, 0.3, {t.libre(0, 0), t.libre(5, 0)}, 0.6);
             vi_asigna_ala_izquierda(0.4, vi);
             vi->secViga.cantoAla = 0.2;
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}})->desnivel = -10;
         },
         "Vigas con forjados entre su descuelgue y su ala: 1. Cambie el canto de la viga o el nivel del forjado", false},
        // A beam lowered 0.4 below a slab at the floor's level.
        {"desnivel fuera del forjado",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VT_CANTOF, 0.3, {t.libre(0, 0), t.libre(5, 0)}, 0.5);
             vi->secViga.desnivel = -0.4;
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
         },
         "Vigas con desnivel fuera del canto de los forjados que las rodean: 1", false},
        // A flange without a depth of its own on a beam no deeper than its
        // slab: no downstand for the web.
        {"descuelgue imposible",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VT_CANTOF, 0.3, {t.libre(0, 0), t.libre(5, 0)}, 0.3);
             vi_asigna_ala_izquierda(0.4, vi);
             t.panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
         },
         "Vigas cuyo descuelgue no es posible: 1", false},
        // One-way panels along joist alignments: a group of four joists; a
        // head of two followed by a single joist.
        {"grupo de cuatro viguetas",
         [](Comprobacion &t) { t.unidireccional_con_viguetas({8, 2, 2, 2}); },
         "El forjado 2 tiene viguetas agrupadas de cuatro o mas", false},
        {"grupo de viguetas incompleto",
         [](Comprobacion &t) { t.unidireccional_con_viguetas({1, 6, 1}); },
         "Forjados con grupos de viguetas incompletos: 2 (grupo 1)", false},
        {"grupos de viguetas completos",
         [](Comprobacion &t) { t.unidireccional_con_viguetas({1, 6, 2, 7, 2, 2, 1}); }, "", true},
        // A wall beam between slabs whose depths do not overlap.
        {"muro entre forjados a distinto nivel",
         [](Comprobacion &t) { t.muro_entre_losas(0, 0, 5, 0, 0, -50); },
         "Muros con forjados a distinto nivel a sus lados: 1 (grupo 1)", false},
        {"muro entre forjados al mismo nivel", [](Comprobacion &t) { t.muro_entre_losas(0, 0, 5, 0, 0, -10); }, "", true},
        // A composite-slab beam with only an opening beside it.
        {"losa colaborante sin losa",
         [](Comprobacion &t) {
             viga_t *vi = t.viga(VCAB_COLABORANTE, 0.3, {t.apoyo(APO_VIGA, 0, 0), t.apoyo(APO_VIGA, 5, 0)}, 0.5);
             t.panyo(PANYO_HUECO, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
         },
         "Vigas con losa colaborante incorrecta: 1", false},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        s_vigasCorregidas = 1;
        c.monta(*this);
        BOOL pasa = CIERTO;
        const std::string m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
        if (*c.mensaje == '\0') EXPECT_EQ(m, "");
        else EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
        EXPECT_EQ((bool)pasa, c.pasa) << m;
        INVARIANTES_PLANTA(pl_);
    }
}

// The panels of a panel list are shown highlighted around their message,
// and the temporary state of the panel checks is reset after the loop.
std::vector<panyo_t *> s_redibujados;
TEST_F(Comprobacion, PanyosResaltadosAlrededorDelMensaje)
{
    planta();
    viga_t *vi = viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
    panyo_t *a = panyo(PANYO_ALVEOPLACA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.25);
    viga_t *vj = viga_con_losa(VPLANA, 0.3, 0, 3, 5, 3);
    panyo_t *b = panyo(PANYO_ALVEOPLACA, {{vi_trozo_viga(0, vj), LADO_TRV_DER}}, 0.25);
    prueba_alveoplaca(a)->comprobar_panyo = FALSO;
    prueba_alveoplaca(b)->comprobar_panyo = FALSO;
    s_redibujados.clear();
    const std::string m = mensajes([&] {
        EXPECT_FALSE(fpl_comprueba_planta(
            pl_, CIERTO, FALSO, [](panyo_t *pa, int modo, planta_uni_t *) { if (modo == 1) s_redibujados.push_back(pa); },
            NULL, FALSO));
    });
    EXPECT_NE(m.find("Forjados de placas alveolares incorrectos: 2, 4"), std::string::npos) << m;
    EXPECT_EQ(s_redibujados, (std::vector<panyo_t *>{a, b, a, b}));
}

// The meshes the tables offer are taken afresh by every floor check: a
// table changed between two checks of the same slab decides the second.
TEST_F(Comprobacion, MallasDeLasTablasEnCadaComprobacion)
{
    planta();
    viga_t *vi = viga_con_losa(VPLANA, 0.3, 0, 0, 5, 0);
    panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.25);
    s_vigasCorregidas = 1;
    BOOL pasa = FALSO;
    EXPECT_EQ(mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); }), "");
    EXPECT_TRUE(pasa);
    datosRes_t &r = vdefObra.datosRes;
    tabla_armado_t *guardada = r.tablaLosasInf;
    r.tablaLosasInf = prueba_tabla_armado(TABLA_LOSAS, 'I', {{1, 150, 0.30, 0.50}});
    const std::string m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
    EXPECT_NE(m.find("Forjados sin armadura base definida: 2"), std::string::npos) << m;
    EXPECT_FALSE(pasa);
    tablosas_libera_losas(r.tablaLosasInf);
    r.tablaLosasInf = guardada;
}

// A floor's loads, and those of inclined beams from or to its group, are
// within a number of hypotheses only when none uses a higher one.
TEST_F(Comprobacion, CargasEnHipotesis)
{
    planta();
    EXPECT_TRUE(fpl_cargas_en_hipotesis(0, pl_));
    l_insertar_cola(car_crea(p_crea(1, 1), 1.0, 2), pl_->cargasp);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(1, 0), 1.0, 3), pl_->cargasl);
    lista_t *r = l_crear();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}) l_insertar_cola(p_crea(x, y), r);
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(r), NULL, NULL), 1.0, 4), pl_->cargass);
    for (auto [n, dentro] : {std::pair{1, false}, {2, false}, {3, false}, {4, true}, {9, true}}) {
        SCOPED_TRACE(n);
        EXPECT_EQ((bool)fpl_cargas_en_hipotesis((uint16_t)n, pl_), dentro);
    }
}

// Foundation beams: 2.4 wide is allowed, and missing soil values are
// reported and repaired even though the check fails.
TEST_F(Comprobacion, VigasDeCimentacion)
{
    planta();
    viga_t *vi = viga_con_losa(VCIMENTACION, 2.4, 0, 0, 5, 0);
    vi_asigna_tension_admisible(0.0, vi);
    vi_asigna_modulo_balasto(0.0, vi);
    BOOL pasa = CIERTO;
    std::string m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
    EXPECT_FALSE(pasa);
    EXPECT_NE(m.find("La viga no tenia tension admisible del terreno"), std::string::npos) << m;
    EXPECT_NE(m.find("La viga no tenia modulo de balasto"), std::string::npos) << m;
    EXPECT_EQ(m.find("Ancho de viga incorrecto"), std::string::npos) << m;
    double tension = 0;
    EXPECT_GT(vi_datos_terreno(vi, &tension, pl_obra(pl_)), 0.0);
    EXPECT_GT(tension, 0.0);
    // repaired: only its free ends are left to report
    m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
    EXPECT_EQ(m, "MENSAJE:\r\nVigas de cimentacion sin pilar ni viga que las sostenga: 1\r\n");

    // One value missing: only its own text.
    vi_asigna_tension_admisible(0.0, vi);
    m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
    EXPECT_FALSE(pasa);
    EXPECT_NE(m.find("La viga no tenia tension admisible del terreno"), std::string::npos) << m;
    EXPECT_EQ(m.find("modulo de balasto"), std::string::npos) << m;
    vi_asigna_modulo_balasto(0.0, vi);
    vi_asigna_tension_admisible(2.0, vi);
    m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
    EXPECT_FALSE(pasa);
    EXPECT_NE(m.find("La viga no tenia modulo de balasto"), std::string::npos) << m;
    EXPECT_EQ(m.find("tension admisible"), std::string::npos) << m;
}

// A zero-width beam between slabs at depths that do not overlap is
// reported, but not in test mode.
TEST_F(Comprobacion, ModoDePrueba)
{
    planta();
    viga_t *vi = viga(VTIPO_6, 0.0, {libre(0, 0), libre(5, 0)}, 0.5);
    panyo_t *a = panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}}, 0.25);
    panyo_t *b = panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_DER}}, 0.25);
    a->desnivel = 0;
    b->desnivel = -50;
    for (bool prueba : {false, true}) {
        SCOPED_TRACE(prueba);
        BOOL pasa = CIERTO;
        const std::string m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, prueba); });
        EXPECT_EQ(m.find("La viga 1 de ancho nulo separa forjados a distinto nivel") != std::string::npos, !prueba) << m;
        EXPECT_EQ((bool)pasa, prueba) << m;
    }
}

// The gathered lists show at most 243 characters of positions.
TEST_F(Comprobacion, ListasLargas)
{
    planta();
    lista_t *base = l_crear(), *l = l_crear();
    std::vector<int> datos(300);
    for (int &d : datos) l_insertar_cola(&d, base);
    for (int &d : datos) l_insertar_cola(&d, l);
    char texto[FPL_TAM_TEXTO_LISTA + 8];
    memset(texto, 'X', sizeof texto);
    fpl_lista_texto_elementos(l, base, texto, NULL);
    const std::string t = texto;
    EXPECT_LE(t.size(), 246u);
    EXPECT_EQ(t.substr(t.size() - 3), "...");
    EXPECT_EQ(t.substr(0, 12), "1, 2, 3, 4, ");
    EXPECT_EQ(texto[FPL_TAM_TEXTO_LISTA], 'X');
    const std::string m = mensajes([&] { fpl_error_lista(l, base, "#541#", 65535); });
    EXPECT_NE(m.find("Pilares que nacen sobre elementos de cimentacion: 1, 2, 3"), std::string::npos) << m;
    EXPECT_NE(m.find("..."), std::string::npos);
    l_destruir(base);
}

// Support points of any size fit the text, and the error text is bounded.
TEST_F(Comprobacion, TextosAcotados)
{
    apoyo_t *ap = apoyo(APO_VIGA, 1e12, -12345.678);
    EXPECT_STREQ(fpl_texto_punto_apoyo(ap), "(1000000000000.00, -12345.68)");
    ap_libera(ap);
    const std::string largo(1000, 'a');
    const std::string m = mensajes([&] { fpl_error("#199#", largo.c_str()); });
    const std::string esperado = "Ancho de viga incorrecto: ";
    ASSERT_NE(m.find(esperado), std::string::npos) << m;
    const size_t n = m.find_first_not_of('a', m.find(esperado) + esperado.size()) - (m.find(esperado) + esperado.size());
    // The expanded message plus 300 characters, terminator aside.
    EXPECT_EQ(n, std::string("Ancho de viga incorrecto: %s").size() + 300 - esperado.size());
}

// Prestressed beams: with a family in the job, a web (total depth less the
// heel) below the job's prestressed minimum is listed with that minimum in
// metres; a web above it passes; with no family the minimum is 0.
TEST_F(Comprobacion, AlmaDePretensadas)
{
    pretensadas_t &p = vdefObra.datosRes.opcVigas->pretensadas;
    const pretensadas_t guardadas = p;
    familia_pretensada_t familia{};
    familia.nombre = (char *)"F1";
    familia.alma = 0.12;
    familia.canto_tacon = 0.05;
    familia.descuelgue = 0.05;
    familia.sep_bovedillas = 0.6;
    p.num_familias = 1;
    p.familia = &familia;
    p.indDiamMinEstr = 0;
    vdef_calcula_recubrimientos();
    const double minimo = std::ceil(vdef_canto_viga_pretensada_min() - 0.00005) / 100.0;
    ASSERT_GT(minimo, 0.04);
    char esperado[96];
    snprintf(esperado, sizeof esperado, "Vigas pretensadas de alma menor que la minima: 2 (minimo %.2f m)", minimo);
    // The slab beside the beams is 0.25 deep, their downstand 0.05: 0.30
    // in all; heels of 0.26 leave a web of 0.04.
    auto pretensada = [&](double y, double tacon) {
        datosSeccionViga s = seccion(VPRETENSADA, 0.12, 0.0);
        s.descuelgue = 0.05;
        s.cantoTacon = tacon;
        s.indiceVigaPretensada = 1;   // the job's family gives its width
        viga_t *vi = viga(s, {libre(0, y), libre(5, y)});
        panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}}, 0.25);
        return vi;
    };
    for (bool corta : {false, true}) {
        SCOPED_TRACE(corta);
        planta();
        pretensada(0, 0.05);
        pretensada(3, corta ? 0.26 : 0.30 - minimo - 0.01);
        BOOL pasa = CIERTO;
        const std::string m = mensajes([&] { pasa = fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
        EXPECT_EQ(m.find(esperado) != std::string::npos, corta) << m;
        EXPECT_EQ(m.find("alma menor") != std::string::npos, corta) << m;
        EXPECT_EQ((bool)pasa, !corta) << m;
    }
    p = guardadas;
    vdef_calcula_recubrimientos();
    EXPECT_EQ(vdef_canto_viga_pretensada_min(), 0.0);
    planta();
    pretensada(0, 0.29);
    const std::string m = mensajes([&] { fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
    EXPECT_EQ(m.find("alma menor"), std::string::npos) << m;
}

// Beams resting on special beams: asked with accept and cancel when the
// caller wants a question; accepting keeps the floor passing, cancelling
// fails it, and neither is the plain notice.
TEST_F(Comprobacion, PreguntaPorVigasSobreVigasEspeciales)
{
    ventanas_arranca();
    for (auto [tecla, pasa] : {std::pair{PLAT_VK_RETURN, true}, {PLAT_VK_ESCAPE, false}}) {
        SCOPED_TRACE(tecla);
        planta();
        apoyo_t *b = apoyo(APO_VIGA, 5, 0);
        viga_t *vi = viga(VPLANA, 0.3, {apoyo(APO_VIGA, 0, 0), b}, 0.5);
        panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
        vi->conexionExt = 1;
        viga(VTIPO_7, 0.3, {b, apoyo(APO_VIGA, 5, -5)}, 0.5);
        cajas_teclas() = {(uint16_t)tecla};
        cajas_vistas() = 0;
        BOOL resultado = !pasa;
        const std::string m = mensajes([&] { resultado = fpl_comprueba_planta(pl_, CIERTO, CIERTO, NULL, NULL, FALSO); });
        EXPECT_EQ(cajas_vistas(), 1);
        EXPECT_EQ((bool)resultado, pasa) << m;
        EXPECT_EQ(m.find("especiales"), std::string::npos) << m;
    }
    ventanas_para();
}

// A flanged joist-floor beam is at least as deep as its covers and the
// lowered infill block: 3 + 3 cm and a 0.04 m block make 10 cm.
TEST_F(Comprobacion, CantoMinimoConBovedillas)
{
    opcVigas_t *o = vdefObra.datosRes.opcVigas;
    o->recubrimiento[0] = o->recubrimiento[1] = 3.0;
    o->altura_bovedilla_rebajada = 0.04;
    for (auto [canto, corto] : {std::pair{0.30, false}, {0.10, false}, {0.08, true}}) {
        SCOPED_TRACE(canto);
        planta();
        viga_t *vi = viga(VPLANA_BOVEDILLA, 0.3, {libre(0, 0), libre(5, 0)});
        vi->secViga.hayAlaIzq = CIERTO;
        vi->secViga.alaIzq = 0.1;
        panyo(PANYO_UNIDIR, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}}, canto);
        const std::string m = mensajes([&] { fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
        EXPECT_EQ(m.find("La viga 1 tiene un canto menor que el minimo (10 cm)") != std::string::npos, corto) << m;
        EXPECT_EQ(m.find("canto menor que el minimo") != std::string::npos, corto) << m;
    }
}

// A zero-width beam beside a drop panel compares the slab levels at the
// level of the waffle panel that holds the drop panel (across the drop
// panel's edge beam), not the drop panel's own.
TEST_F(Comprobacion, AbacoAlNivelDeSuReticular)
{
    planta();
    viga_t *a = viga(VTIPO_6, 0.0, {libre(0, 0), libre(5, 0)}, 0.5);
    viga_t *b = viga(BABACO, 0.0, {libre(0, 3), libre(5, 3)});
    panyo_t *abaco = panyo(PANYO_ABACO, {{vi_trozo_viga(0, a), LADO_TRV_IZQ}, {vi_trozo_viga(0, b), LADO_TRV_DER}}, 0.25);
    panyo(PANYO_LOSA, {{vi_trozo_viga(0, a), LADO_TRV_DER}}, 0.25);
    panyo_t *reticular = panyo(PANYO_RETICULAR, {{vi_trozo_viga(0, b), LADO_TRV_IZQ}}, 0.25);
    for (auto [propio, marcadas] : {std::pair<int16_t, bool>{-50, false}, {0, false}}) {
        SCOPED_TRACE(propio);
        abaco->desnivel = propio;
        reticular->desnivel = 0;
        const std::string m = mensajes([&] { fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
        EXPECT_EQ(m.find("de ancho nulo separa forjados") != std::string::npos, marcadas) << m;
    }
    // the waffle panel lowered: both beams now part slabs at other levels
    reticular->desnivel = -50;
    const std::string m = mensajes([&] { fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
    EXPECT_NE(m.find("La viga 1 de ancho nulo separa forjados a distinto nivel"), std::string::npos) << m;
    EXPECT_EQ(m.find("La viga 2 de ancho nulo"), std::string::npos) << m;
}

// The parts of a job shear wall that starts at the floor's group are
// foundation columns named by the wall's first column, listed once for all
// its parts: resting on beams that cannot carry them (unless only
// shear-wall beams end there), or on foundation elements of a foundation
// floor.
TEST_F(Comprobacion, PantallasComoPilaresDeCimentacion)
{
    // The job's wall W1 from group 1 to a group 3 of one floor, placed at
    // a point of the job.
    anyade_grupo(1);
    void *d = NULL;
    ASSERT_TRUE(cpant_crea_pantalla(&d, &vdefObra));
    pantalla_t *p = (pantalla_t *)d;
    p->gpi = 1;
    p->gpf = 3;
    obra_plantas_de_grupos(&vdefObra, 1, 3, &p->primeraPlanta, &p->numPlantas);
    static const double xy[2][2] = {{0, 0}, {3, 0}};
    static const uint16_t tramos[1][2] = {{0, 1}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 2, tramos, 1, 150, 150, p);
    geo_pon_tipo(vdefObra.pantallas, vdefObra.pantallas->numGeoTipo, &g, &vdefObra);
    geoUsada_t u;
    obra_pantusada_defecto(&vdefObra, &u);
    u.geoTipo = 0;
    cad_libera(u.pantUsada.ref);
    u.pantUsada.ref = cad_duplica("W1");
    u.pantUsada.cimentacion_o_apeo = 'C';
    const uint16_t usada = obra_inserta_pantusada(&vdefObra, &u, prueba_anyade_punto(vdefObra.puntos, 0, 0));
    obra_libera_geousada(&vdefObra, &u);
    auto parte = [&](double x) {
        poligono_t *pg = pg_crea();
        for (auto [dx, dy] : {std::pair{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}}) pg_anade_vertice(p_crea(x + dx, dy), pg);
        bigpilar_t *bp = bp_crea_de_pantalla(pg, (uint16_t)(usada + 1), 1, x, 0, 0.4, 0.4, 0);
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    };
    struct caso {
        tipoViga_t tipo;
        const char *mensaje;
    } casos[] = {
        {VPLANA, "Pilares que nacen sobre vigas que no pueden sostenerlos: W1\r\n"},
        {VPIL_PANTALLA, ""},
        {VCIMENTACION, "Pilares que nacen sobre elementos de cimentacion: W1\r\n"},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        planta();
        bigpilar_t *a = parte(0), *b = parte(3);
        auto apoyada = [&](bigpilar_t *bp) {
            viga_t *vi = viga(c.tipo, 0.3, {bp, libre(bp->centro.x, 4)}, 0.5);
            panyo(PANYO_LOSA, {{vi_trozo_viga(0, vi), LADO_TRV_IZQ}});
            if (c.tipo == VCIMENTACION) {
                vi_asigna_tension_admisible(1.0, vi);
                vi_asigna_modulo_balasto(1.0, vi);
            }
            return vi;
        };
        viga_t *va = apoyada(a), *vb = apoyada(b);
        if (c.tipo == VPIL_PANTALLA) pantalla({a, b}, {va, vb});
        else pantalla({a, b}, {});
        const std::string m = mensajes([&] { fpl_comprueba_planta(pl_, CIERTO, FALSO, NULL, NULL, FALSO); });
        if (*c.mensaje != '\0') {
            EXPECT_NE(m.find(c.mensaje), std::string::npos) << m;
        }
        EXPECT_EQ(m.find("sostenerlos") != std::string::npos, c.tipo == VPLANA) << m;
        EXPECT_EQ(m.find("W1, W1"), std::string::npos) << m;
    }
}

}   // namespace
