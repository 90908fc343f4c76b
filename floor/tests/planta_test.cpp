// Tests of the floor group record: its creators, the four ways of freeing
// it, its accessors and the queries over the whole floor.
#include <gtest/gtest.h>

#include "cargas.h"
#include "desrot.h"
#include "murobra.h"
#include "obranom.h"
#include "velknomb.h"
#include "prueba_planta.h"
#include "velkstr.h"
#include "vigmuro.h"

using ::testing::ElementsAre;

class Planta : public PruebaPlanta {};

TEST_F(Planta, CreaConListasNulasDaListasVaciasYDatosIniciales)
{
    lista_t *sin = l_crear();
    strcpy(vdefRefBase, "C7");
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "Grupo", 3, 0.0, 0.25, NULL, NULL, NULL, sin, 2, &vdefObra);
    strcpy(vdefRefBase, "B0");
    for (lista_t *l : {pl->pilares, pl->vigas, pl->panyos, pl->cargasp, pl->cargasl, pl->cargass, pl->pantallas}) {
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l_vacia(l));
    }
    EXPECT_EQ(pl->sinPanyo, sin);
    EXPECT_STREQ(pl->nombre, "Grupo");
    EXPECT_EQ(pl->numplantas, 3);
    EXPECT_EQ(pl->nGrupo, 2);
    EXPECT_DOUBLE_EQ(pl->canto, 0.25);
    EXPECT_STREQ(pl->textoTramada, "A");
    EXPECT_STREQ(pl->refBaseBrochal, "C7");
    EXPECT_NE(pl->cosmetica, nullptr);
    EXPECT_EQ(arr_GetNumElementos(pl->refuerzosArmForjado), 0u);
    EXPECT_EQ(arr_GetNumElementos(pl->array_lineas_igualacion), 0u);
    EXPECT_EQ(arr_GetNumElementos(pl->array_alineaciones_alveoplacas), 0u);
    for (void *p : {(void *)pl->alivigas, (void *)pl->errAV, (void *)pl->apoyosInc, (void *)pl->tramadas,
                    (void *)pl->abacos, (void *)pl->lineasSec, (void *)pl->baseRotulosAlineaciones,
                    (void *)pl->lineasNeg, (void *)pl->panyosPorRehacer, (void *)pl->desplRotulos})
        EXPECT_EQ(p, nullptr);
    EXPECT_EQ(pl->hayCambios, 0);
    EXPECT_EQ(pl->rehacer_alivigas, 0);
    INVARIANTES_PLANTA(pl);
    pl_borra(pl);
}

TEST_F(Planta, CreaVaciaTomaNombrePlantasYCantoDelGrupo)
{
    vdefObra.grupo[1].nombreGrupo = cad_duplica("Tipo");
    vdefObra.grupo[1].valor_1 = 0.35;
    struct {
        uint16_t ngr;
        uint16_t plantas;
        double canto;
    } casos[] = {{0, 1, 0.0}, {1, 1, 0.0}, {2, 3, 0.35}};
    for (auto c : casos) {
        SCOPED_TRACE(c.ngr);
        planta_uni_t *pl = pl_crea_vacia(c.ngr, NULL, &vdefObra);
        char *esperado = c.ngr == 0 ? obra_nombre_cimentacion(&vdefObra) : obra_nombre_grupo(&vdefObra, c.ngr);
        EXPECT_STREQ(pl->nombre, esperado);
        cad_libera(esperado);
        EXPECT_EQ(pl->numplantas, c.plantas);
        EXPECT_DOUBLE_EQ(pl->canto, c.canto);
        EXPECT_EQ(pl->nGrupo, c.ngr);
        ASSERT_NE(pl->sinPanyo, nullptr);
        INVARIANTES_PLANTA(pl);
        pl_borra(pl);
    }
}

// A copy as the floor copy makes it: its own contents, the columns and the
// annotation record shared with the source.
static planta_uni_t *copia_compartiendo(planta_uni_t *src)
{
    planta_uni_t *c = pl_crea(src->pilares, NULL, NULL, src->nombre, 1, 0.0, 0.3, NULL, NULL, NULL, l_crear(), 1,
                              src->obra);
    csm_libera(c->cosmetica);
    c->cosmetica = src->cosmetica;
    return c;
}

TEST_F(Planta, LaCopiaLiberadaDejaPilaresYAnotacionesAlOriginal)
{
    planta_uni_t *pl = planta();
    bigpilar_t *p1 = pilar(0, 0);
    viga(VPLANA, 0.3, {p1, apoyo(APO_NADA, 5, 0)});
    planta_uni_t *c = copia_compartiendo(pl);
    viga_t *vc = vi_crea(0.2, NULL, 0, NULL);
    l_insertar_cola(vc, c->vigas);
    INVARIANTES_PLANTA(c);
    pl_libera(c);
    // The source's columns and annotations are alive: the fixture's pl_borra
    // frees them once (ASan reports a second free or a leak).
    EXPECT_EQ(l_longitud(pl->pilares), 1);
    EXPECT_EQ(l_cabeza(pl->pilares), p1);
    EXPECT_NE(pl->cosmetica, nullptr);
    INVARIANTES_PLANTA(pl);
}

TEST_F(Planta, DestruyeDevuelveLosPilaresYNoLiberaElNombre)
{
    planta_uni_t *pl = planta();
    suelta(pl);
    bigpilar_t *p1 = pilar(1, 1);
    viga(VPLANA, 0.3, {p1, apoyo(APO_NADA, 5, 1)});
    char *nombre = pl->nombre;
    lista_t *pilares = pl_destruye(pl);
    ASSERT_EQ(l_longitud(pilares), 1);
    EXPECT_EQ(l_cabeza(pilares), p1);
    EXPECT_STREQ(nombre, "G");   // still the caller's
    // The next record takes both over, as the shell's floor copy does.
    planta_uni_t *otra = pl_crea(pilares, NULL, NULL, NULL, 1, 0.0, 0.3, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    otra->nombre = nombre;
    INVARIANTES_PLANTA(otra);
    pl_borra(otra);
}

TEST_F(Planta, LiberaListasDejaCadaArrayAsuCuenta)
{
    planta_uni_t *pl = planta();
    pl->alivigas = arr_CrearPunteros();
    arr_AnyadirPuntero(pl->alivigas, alvi_crea(CIERTO));
    ab_crea(0, 0.0, 0.0, NULL, NULL, 0.0, 1.0, pl);
    arr_AnyadirPuntero(pl->refuerzosArmForjado, prueba_refuerzo());
    arr_AnyadirPuntero(pl->array_lineas_igualacion, prueba_linea_igualacion());
    arr_AnyadirPuntero(pl->array_alineaciones_alveoplacas, prueba_alineacion_alveoplaca());
    pl->lineasSec = arr_CrearPunteros();
    arr_AnyadirPuntero(pl->lineasSec, mem_malloc(16));
    pl->errAV = arr_CrearPunteros();
    arr_AnyadirPuntero(pl->errAV, mem_malloc(8));
    pl_asigna_baseRotulosAlineaciones("PORT", pl);
    pl_anyade_panyoPorRehacer(panyo(PANYO_HUECO, {}), pl);
    pl_vacia_panyosPorRehacer(pl);
    pl->desplRotulos = desrot_crea();
    INVARIANTES_PLANTA(pl);
    // The fixture's pl_borra frees them; the stand-ins count what is alive.
}

TEST_F(Planta, AsignaDatosDevuelveElNombreViejoSalvoSiEsElMismo)
{
    planta_uni_t *pl = planta();
    char *nuevo = cad_duplica("Nuevo");
    char *viejo = pl_asigna_datos(3, nuevo, 2, 0.0, 0.4, pl);
    EXPECT_STREQ(viejo, "G");
    cad_libera(viejo);
    EXPECT_EQ(pl_nGrupo_planta(pl), 3);
    EXPECT_EQ(pl_numplantas(pl), 2);
    EXPECT_DOUBLE_EQ(pl_canto(pl), 0.4);
    // The same pointer again: nothing for the caller to free.
    EXPECT_EQ(pl_asigna_datos(3, nuevo, 2, 0.0, 0.4, pl), nullptr);
    EXPECT_STREQ(pl_nombre(pl), "Nuevo");
    INVARIANTES_PLANTA(pl);
}

TEST_F(Planta, PanyosPorRehacerUnaVezCadaUno)
{
    planta_uni_t *pl = planta();
    panyo_t *a = panyo(PANYO_LOSA, {}), *b = panyo(PANYO_LOSA, {});
    EXPECT_EQ(pl_panyosPorRehacer(pl), nullptr);
    EXPECT_TRUE(pl_anyade_panyoPorRehacer(a, pl));
    EXPECT_TRUE(pl_anyade_panyoPorRehacer(b, pl));
    EXPECT_FALSE(pl_anyade_panyoPorRehacer(a, pl));
    EXPECT_EQ(l_longitud(pl_panyosPorRehacer(pl)), 2);
    pl_vacia_panyosPorRehacer(pl);
    EXPECT_EQ(pl_panyosPorRehacer(pl), nullptr);
    INVARIANTES_PLANTA(pl);
}

TEST_F(Planta, BaseDeRotulosMarcaLasAlineacionesAutomaticasSoloAlCambiar)
{
    planta_uni_t *pl = planta();
    aliviga_t *automatica = alvi_crea(CIERTO), *fija = alvi_crea(CIERTO);
    fija->rotulo_modo = 0, fija->rotulo_viga = 2;   // labelled on its second beam by the user
    pl->alivigas = arr_CrearPunteros();
    arr_AnyadirPuntero(pl->alivigas, automatica);
    arr_AnyadirPuntero(pl->alivigas, fija);
    struct {
        const char *base;
        const char *queda;
        bool marca;
    } casos[] = {
        {"", nullptr, false},      // NULL to empty: no change
        {nullptr, nullptr, false}, // NULL to NULL
        {"P", "P", true},          // NULL to a text
        {"P", "P", false},         // the same text
        {"Q", "Q", true},          // another text
        {nullptr, nullptr, false}, // a text to NULL: cleared, not a change
        {"R", "R", true},
        {"", nullptr, true},       // a text to empty: cleared, and a change
    };
    for (auto &c : casos) {
        automatica->rotulo_viga = 2;
        pl_asigna_baseRotulosAlineaciones(c.base, pl);
        if (c.queda == nullptr) EXPECT_EQ(pl_baseRotulosAlineaciones(pl), nullptr);
        else EXPECT_STREQ(pl_baseRotulosAlineaciones(pl), c.queda);
        EXPECT_EQ(automatica->rotulo_viga, c.marca ? 0 : 2) << (c.base ? c.base : "NULL");   // back to automatic
        EXPECT_EQ(fija->rotulo_viga, 2);
        INVARIANTES_PLANTA(pl);
    }
}

TEST_F(Planta, CopiaCargasDaCargasPropias)
{
    planta_uni_t *org = planta();
    planta_uni_t *dst = planta();
    l_insertar_cola(car_crea(p_crea(1, 2), 3.0, 1), org->cargasp);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(1, 0), 2.0, 1), org->cargasl);
    pl_copia_cargas(dst, org);
    ASSERT_EQ(l_longitud(dst->cargasp), 1);
    ASSERT_EQ(l_longitud(dst->cargasl), 1);
    EXPECT_EQ(l_longitud(dst->cargass), 0);
    EXPECT_NE(l_cabeza(dst->cargasp), l_cabeza(org->cargasp));
    EXPECT_DOUBLE_EQ(car_valor((carga_puntual_t *)l_cabeza(dst->cargasp)), 3.0);
    INVARIANTES_PLANTA(dst);
}

TEST_F(Planta, DesplazamientosDeRotulosPasanAlaObra)
{
    planta_uni_t *pl = planta();
    pl->desplRotulos = desrot_crea();
    desrot_t *d = pl->desplRotulos;
    pl_guarda_desplRotulos(pl, &vdefObra);
    EXPECT_EQ(pl->desplRotulos, nullptr);
    EXPECT_EQ(desrot_de_grupo(&vdefObra, 1), d);
    pl->desplRotulos = desrot_crea();
    pl_libera_desplRotulos(pl, &vdefObra);
    EXPECT_EQ(pl->desplRotulos, nullptr);
    INVARIANTES_PLANTA(pl);
}

TEST_F(Planta, AccesoresConPlantaNulaInformanYNoLeen)
{
    auto cajas = prueba_informes([] {
        EXPECT_EQ(pl_vigas(NULL), nullptr);
        EXPECT_EQ(pl_nombre(NULL), nullptr);
        EXPECT_EQ(pl_canto(NULL), 0.0);
        EXPECT_EQ(pl_textoTramada(NULL), nullptr);
        EXPECT_EQ(pl_lineas_igualacion(NULL), nullptr);
        EXPECT_EQ(pl_asigna_datos(1, NULL, 1, 0, 0, NULL), nullptr);
        pl_asigna_hayCambios(NULL, 1);
        EXPECT_FALSE(pl_anyade_panyoPorRehacer(NULL, NULL));
    });
    ASSERT_EQ(cajas.size(), 8u);
    EXPECT_THAT(cajas[0], Informe("pl"));
    EXPECT_THAT(cajas[4], Informe("(planta) != NULL"));
}

/* ---------------------------------------------------------------- whole-floor queries */

// One wall of the job with the given foundation kind, identifier 1.
static int32_t s_tipo_defecto;
static void muro_de_obra(int32_t tipo_cimentacion)
{
    muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
    m->id = 1;
    s_tipo_defecto = m->tipo_cimentacion;
    m->tipo_cimentacion = tipo_cimentacion;   // read only through mur_tipo_cimentacion here
    arr_AnyadirPuntero(vdefObra.muros, m);
}
static void quita_muros(void)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(vdefObra.muros); i++)
        ((muro_t *)arr_GetPuntero(vdefObra.muros, i))->tipo_cimentacion = s_tipo_defecto;
    mur_libera_muros_obra(&vdefObra);
}

static datosSeccionViga seccion_muro(bool apoyado)
{
    datosSeccionViga s;
    vsec_inicia_muro(&s, 1);
    s.ancho = 0.3;
    s.datos->anchoIzq = s.datos->anchoDer = 0.15;
    if (apoyado) s.datos->tipoApoyoEnMuroIzq = s.datos->tipoApoyoEnMuroDer = MURO_APOYO_2;
    return s;
}

TEST_F(Planta, ConsultasDeLaPlantaEntera)
{
    enum { VACIA = 1, CIMENT = 2, TERRENO = 4, ARMABLE = 8 };
    struct caso {
        const char *nombre;
        std::vector<int> vigas;       // beam types; 100 + kind: wall beam on a wall of that foundation kind
        std::vector<int32_t> panyos;  // panel kinds
        int espera;
    } casos[] = {
        {"sin nada", {}, {}, VACIA},
        {"pantalla, muro sin cimentacion y hueco", {VPIL_PANTALLA, 100 + MURO_CON_VINCULACION_EXTERIOR}, {PANYO_HUECO}, VACIA},
        {"muro con viga de cimentacion", {100 + MURO_VIGA_CIMENTACION}, {}, CIMENT},
        {"muro sin vinculacion exterior", {100 + MURO_SIN_VINCULACION_EXTERIOR}, {}, VACIA | ARMABLE},
        {"viga de cimentacion", {VCIMENTACION}, {}, CIMENT},
        {"viga plana", {VPLANA}, {}, ARMABLE},
        {"tipo 6", {VTIPO_6}, {}, 0},
        {"losa de cimentacion", {}, {PANYO_LOSA_CIMENTACION}, CIMENT | TERRENO},
        {"unidireccional", {}, {PANYO_UNIDIR}, ARMABLE},
    };
    for (auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta_uni_t *pl = planta();
        for (int t : c.vigas) {
            if (t >= 100) {
                muro_de_obra(t - 100);
                viga(seccion_muro(true), {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 1, 0)});
            } else {
                viga((tipoViga_t)t, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 1, 0)});
            }
        }
        for (int32_t k : c.panyos) panyo(k, {});
        EXPECT_EQ(pl_es_planta_vacia(pl), (c.espera & VACIA) != 0);
        EXPECT_EQ(pl_hay_vigas_cimentacion(pl), (c.espera & CIMENT) != 0 && (c.espera & TERRENO) == 0);
        EXPECT_EQ(pl_hay_losa_sobre_terreno(pl), (c.espera & TERRENO) != 0);
        EXPECT_EQ(pl_es_de_cimentacion(pl), (c.espera & CIMENT) != 0);
        EXPECT_EQ(pl_hay_elementos_armables(pl), (c.espera & ARMABLE) != 0);
        INVARIANTES_PLANTA(pl);
        quita_muros();
    }
}

// Every support kind: a column, free ends, a beam support where two beams
// meet, a base with a displaced end.
class PlantaApoyos : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        c1 = pilar(0, 0);
        nada = apoyo(APO_NADA, 10, 0);
        cruce = apoyo(APO_VIGA, 5, 0);
        v1 = viga(VPLANA, 0.3, {c1, cruce, nada});               // two pieces, through the crossing
        lejos = apoyo(APO_NADA, 5, 5);
        v2 = viga(VPLANA, 0.3, {cruce, lejos});                  // ends on v1
        v3 = viga(VPLANA, 0.3, {c1, apoyo(APO_NADA, 0, 5)});     // its own column support
        despl = desplaza(v2->trozos_viga[0], 0, 5, 0.2);         // v2's origin displaced off the crossing
        paso = apoyo(APO_VIGA, 22, 0);
        v4 = viga(VPLANA, 0.3, {apoyo(APO_NADA, 20, 0), paso, apoyo(APO_NADA, 24, 0)});   // a split beam
    }
    bigpilar_t *c1;
    apoyo_t *nada, *cruce, *lejos, *despl, *paso;
    viga_t *v1, *v2, *v3, *v4;
};

static std::vector<apoyo_t *> elementos(array_t *a)
{
    std::vector<apoyo_t *> r;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) r.push_back((apoyo_t *)arr_GetPuntero(a, i));
    return r;
}

TEST_F(PlantaApoyos, ApoyosEnOrdenConLosDeVigaUnaVez)
{
    INVARIANTES_PLANTA(pl_);
    array_t *a = pl_apoyos(pl_);
    auto e = elementos(a);
    arr_DestruirSiExiste(a);
    // v1: column, crossing | crossing (again: once), free end; v2: the
    // displaced end's base (listed already), the displaced end, the far end;
    // v3: its own column support, its free end; v4: its ends and the plain
    // beam support between its pieces, once.
    ASSERT_EQ(e.size(), 10u);
    EXPECT_EQ(e[0], v1->trozos_viga[0]->apOrg);
    EXPECT_EQ(e[1], cruce);
    EXPECT_EQ(e[2], nada);
    EXPECT_EQ(e[3], despl);
    EXPECT_EQ(e[4], lejos);
    EXPECT_EQ(e[5], v3->trozos_viga[0]->apOrg);
    EXPECT_EQ(e[6], v3->trozos_viga[0]->apExt);
    EXPECT_EQ(e[7], v4->trozos_viga[0]->apOrg);
    EXPECT_EQ(e[8], paso);
    EXPECT_EQ(e[9], v4->trozos_viga[1]->apExt);
    EXPECT_NE(e[0], e[5]);   // two records of one column, each listed
}

TEST_F(PlantaApoyos, ApoyosConReferencia)
{
    // Only the crossing carries a reference: v2 ends there, v1 passes; v4
    // only passes its split point.
    array_t *a = pl_apoyos_con_referencia(pl_, FALSO);
    EXPECT_THAT(elementos(a), ElementsAre(cruce));
    // Every support that is not a column, once, displaced ones themselves.
    a = pl_apoyos_con_referencia(pl_, CIERTO);
    EXPECT_THAT(elementos(a), ElementsAre(cruce, nada, despl, lejos, v3->trozos_viga[0]->apExt,
                                          v4->trozos_viga[0]->apOrg, paso, v4->trozos_viga[1]->apExt));
    INVARIANTES_PLANTA(pl_);
}

TEST_F(PlantaApoyos, TrozosYPanyosEnPilar)
{
    panyo_t *pa = panyo(PANYO_LOSA, {{v1->trozos_viga[0], LADO_TRV_IZQ}, {v3->trozos_viga[0], LADO_TRV_DER}});
    panyo_t *pb = panyo(PANYO_LOSA, {{v1->trozos_viga[0], LADO_TRV_DER}, {v2->trozos_viga[0], LADO_TRV_IZQ}});
    INVARIANTES_PLANTA(pl_);
    lista_t *t = pl_trozos_en_pilar(c1, NULL, pl_);
    EXPECT_EQ(l_longitud(t), 2);
    EXPECT_EQ(l_cabeza(t), v1->trozos_viga[0]);
    EXPECT_EQ(l_cola(t), v3->trozos_viga[0]);
    l_destruir(t);
    lista_t *p = pl_panyos_en_pilar(c1, NULL, pl_);
    EXPECT_EQ(l_longitud(p), 2);
    EXPECT_EQ(l_cabeza(p), pa);
    EXPECT_EQ(l_cola(p), pb);
    l_destruir(p);
    // Around pa: pb beside v1's first piece; nothing else.
    lista_t *alr = pl_panyos_alrededor(pa, pl_);
    EXPECT_EQ(l_longitud(alr), 1);
    EXPECT_EQ(l_cabeza(alr), pb);
    l_destruir(alr);
    prueba_libera_lista_trozos_panyo();
}
