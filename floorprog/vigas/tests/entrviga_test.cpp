// Tests of entering a beam line on small floors built in the test: the
// supports at both clicks, the beams cut at the columns and beams the line
// crosses, a free end lengthened, the direction of a level line, and the
// refusals that leave the floor as it was.
#include "entrviga.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "anavigas.h"
#include "confgce.h"
#include "copiapl.h"
#include "entrprol.h"
#include "prueba_floorprog.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_vigas.h"
#include "ptv.h"
#include "obra.h"
#include "panyo.h"
#include "bigpilar.h"
#include "obrapil.h"
#include "prueba_obra.h"
#include "textuni.h"
#include "velkmsg.h"
#include "escalas.h"
#include "zonas.h"

namespace {

struct tramo_t {
    double x1, y1, x2, y2;
};

class Entrada : public PruebaVigas {
protected:
    void SetUp() override
    {
        PruebaVigas::SetUp();
        pantalla_planta_abre(&pantalla_);
        confgce_crea(0);
        datosSeccionViga *s = confgce_datos_viga_actual();
        s->tipoViga = VPLANA;
        s->ancho = 0.30;
        s->alaIzq = 0.10;
        s->alaDer = 0.0;
        ep_fija_tolerancia_busqueda(0.02);
        ev_reinicia();
        prueba_fp_reinicia();
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    }
    void TearDown() override
    {
        ev_reinicia();
        ep_fija_tolerancia_busqueda(-1);
        unsetenv("AP_PROXIMO");
        ep_lee_entorno();
        confgce_libera();
        msg_selecciona_catalogo(NULL, (int16_t)idioma_);
        Internacional.idioma = idioma_;
        unsetenv("VELKTEST");
        pantalla_planta_cierra(&pantalla_);
        PruebaVigas::TearDown();
    }
    pantalla_planta_t pantalla_;

    int32_t idioma_ = 0;

public:
    // A column of the job (0.30 by 0.30) standing on this floor.
    bigpilar_t *columna(double x, double y)
    {
        const uint16_t punto = prueba_anyade_punto(vdefObra.puntos, x, y);
        pilar_t c;
        obra_pilar_defecto(&vdefObra, &c);
        char ref[8];
        snprintf(ref, sizeof ref, "P%u", (unsigned)(vdefObra.numPilares + 1));
        cad_libera(c.ref);
        c.ref = cad_duplica(ref);
        obra_inserta_pilar(&vdefObra, &c, punto);
        obra_libera_pilar(&c, NULL);
        poligono_t *pg = pg_crea();
        for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            pg_anade_vertice(p_crea(x + 0.15 * dx, y + 0.15 * dy), pg);
        bigpilar_t *bp = bp_crea(pg, vdefObra.numPilares, (int16_t)pl_nGrupo_planta(pl_));
        bp->centro = punto_t{x, y};
        l_insertar_cola(bp, pl_->pilares);
        return bp;
    }
    // The two clicks of the interactive entry; the result of the second.
    bool entra(double x1, double y1, double x2, double y2, bool *terminado = nullptr)
    {
        punto_t p{x1, y1};
        if (!ev_entra_apoyo_origen(&p, &p, NULL, 0.15, 0.15, 0.15, NULL, FALSO, FALSO, 0, pl_)) return false;
        const punto_t q{x2, y2};
        BOOL fin = FALSO;
        planta_uni_t *pl = pl_;
        const bool r = ev_entra_apoyo_extremo(&q, &p, 0.15, 0.15, 1, &fin, NULL, CIERTO, NULL, NULL, &pl);
        if (terminado != nullptr) *terminado = fin;
        return r;
    }
    // The beams of the floor as their end points, in list order.
    std::vector<tramo_t> vigas()
    {
        std::vector<tramo_t> r;
        for (nodo_lista_t *n = l_primero(pl_->vigas); n != NULL; n = l_siguiente(n, pl_->vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            r.push_back({vi_punto_origen(vi)->x, vi_punto_origen(vi)->y, vi_punto_extremo(vi)->x,
                         vi_punto_extremo(vi)->y});
        }
        return r;
    }
    static void espera_vigas(const std::vector<tramo_t> &v, const std::vector<tramo_t> &e, const char *caso)
    {
        ASSERT_EQ(v.size(), e.size()) << caso;
        for (size_t i = 0; i < e.size(); i++) {
            EXPECT_NEAR(v[i].x1, e[i].x1, 1e-6) << caso << " viga " << i;
            EXPECT_NEAR(v[i].y1, e[i].y1, 1e-6) << caso << " viga " << i;
            EXPECT_NEAR(v[i].x2, e[i].x2, 1e-6) << caso << " viga " << i;
            EXPECT_NEAR(v[i].y2, e[i].y2, 1e-6) << caso << " viga " << i;
        }
    }
    viga_t *viga_n(int i)
    {
        nodo_lista_t *n = l_primero(pl_->vigas);
        while (i-- > 0 && n != NULL) n = l_siguiente(n, pl_->vigas);
        return n != NULL ? (viga_t *)l_dato(n) : NULL;
    }
};

TEST_F(Entrada, UnaLineaSobreVariosPilaresDaUnaVigaPorVanoQueSeEncuentranEnElPilar)
{
    columna(0, 0);
    bigpilar_t *medio = columna(5, 0);
    columna(10, 0);
    ASSERT_TRUE(entra(0, 0, 10, 0));
    espera_vigas(vigas(), {{0, 0, 5, 0}, {5, 0, 10, 0}}, "tres pilares");
    viga_t *a = viga_n(0), *b = viga_n(1);
    EXPECT_EQ(ap_tipo(vi_apoyo_extremo(a)), APO_PILAR);
    EXPECT_EQ(ap_elemento(vi_apoyo_extremo(a)), medio);
    EXPECT_TRUE(ap_igual_apoyo(vi_apoyo_extremo(a), vi_apoyo_origen(b)));
    // The end outlines (half-widths 0.20 left with the flange, 0.20 right):
    // closed on the far face x = -0.15 of the first column, the two beams
    // joined on the centre line of the middle one, the last closed on x = 10.15.
    espera_extremo(a, true, {{-0.15, 0.2}, {-0.15, -0.2}, {-0.15, 0.15}, {-0.15, -0.15}}, {{0, 2}, {1, 3}}, "origen");
    ASSERT_NE(a->puntos_ext, nullptr);
    ASSERT_NE(b->puntos_org, nullptr);
    EXPECT_NEAR(a->puntos_ext[0].x, 5, 1e-6);
    EXPECT_NEAR(b->puntos_org[0].x, 5, 1e-6);
    ASSERT_NE(b->puntos_ext, nullptr);
    EXPECT_NEAR(b->puntos_ext[0].x, 10.15, 1e-6);
    // Every piece is free (no panels on this floor).
    EXPECT_EQ(l_longitud(pl_->sinPanyo), 2);
    EXPECT_EQ(ev_apoyo_origen_pendiente(), nullptr);
    INVARIANTES_PLANTA(pl_);
    invariantes();
}

TEST_F(Entrada, LaVigaQueCierraUnTrianguloDeTrozosLibresDaUnHueco)
{
    columna(0, 0);
    columna(4, 0);
    columna(2, 3);
    ASSERT_TRUE(entra(0, 0, 4, 0));
    ASSERT_TRUE(entra(4, 0, 2, 3));
    EXPECT_EQ(l_longitud(pl_->panyos), 0);
    ASSERT_TRUE(entra(2, 3, 0, 0));
    ASSERT_EQ(l_longitud(pl_->panyos), 1);
    panyo_t *pa = (panyo_t *)l_dato(l_primero(pl_->panyos));
    EXPECT_EQ(pa_tipo_panyo(pa), PANYO_HUECO);
    EXPECT_EQ(pa_num_trozos_viga(pa), 3);
    // Each piece keeps its outer side free.
    EXPECT_EQ(l_longitud(pl_->sinPanyo), 3);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Entrada, UnaLineaQueCruzaUnaVigaLaDivideYAmbasCompartenElApoyo)
{
    columna(0, 0);
    columna(0, 6);
    columna(-3, 3);
    columna(3, 3);
    ASSERT_TRUE(entra(0, 0, 0, 6));
    ASSERT_TRUE(entra(-3, 3, 3, 3));
    espera_vigas(vigas(), {{0, 0, 0, 6}, {-3, 3, 0, 3}, {0, 3, 3, 3}}, "cruce");
    viga_t *vertical = viga_n(0);
    ASSERT_EQ(vi_num_trozos_viga(vertical), 2);
    apoyo_t *cruce = vi_apoyo_extremo(viga_n(1));
    EXPECT_EQ(ap_tipo(cruce), APO_VIGA);
    EXPECT_EQ(cruce, vi_apoyo_origen(viga_n(2)));
    // The crossed beam was divided there, and the crossing named.
    EXPECT_EQ(trv_extremo(vi_trozo_viga(0, vertical)), cruce);
    EXPECT_EQ(trv_origen(vi_trozo_viga(1, vertical)), cruce);
    EXPECT_TRUE(ap_lleva_referencia(cruce));
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Entrada, UnExtremoLibreQueLlegaALaLineaSeAlarga)
{
    bigpilar_t *bp = columna(0, 0);
    // A cantilever from the column towards y = 2.9, short of the new line y = 3.
    viga(VPLANA, 0.30, {bp, apoyo(APO_NADA, 0, 2.9)});
    columna(-3, 3);
    columna(3, 3);
    ASSERT_TRUE(entra(-3, 3, 3, 3));
    espera_vigas(vigas(), {{0, 0, 0, 3}, {-3, 3, 0, 3}, {0, 3, 3, 3}}, "alargada");
    apoyo_t *libre = vi_apoyo_extremo(viga_n(0));
    EXPECT_EQ(ap_super_tipo(libre), APO_VIGA);
    EXPECT_EQ(vi_num_trozos_viga(viga_n(0)), 1);
    INVARIANTES_PLANTA(pl_);
}

TEST_F(Entrada, UnaLineaDeDerechaAIzquierdaSeGuardaDeIzquierdaADerechaConLasAlasCambiadas)
{
    columna(0, 0);
    columna(5, 0);
    ASSERT_TRUE(entra(5, 0, 0, 0));
    espera_vigas(vigas(), {{0, 0, 5, 0}}, "invertida");
    EXPECT_DOUBLE_EQ(vi_ala_derecha(viga_n(0)), 0.10);
    EXPECT_DOUBLE_EQ(vi_ala_izquierda(viga_n(0)), 0.0);
}

TEST_F(Entrada, LasLineasRehusadasDejanLaPlantaComoEstaba)
{
    struct caso_t {
        const char *nombre;
        double x1, y1, x2, y2;
        bool terminada;
    } casos[] = {
        {"a 0.24 del primer punto: nada, el primer punto queda", 0, 0, 0.24, 0, false},
        {"sobre la viga que ya existe", 0, 0, 5, 0, true},
    };
    // The overlap test reports in a box that a test run logs.
    setenv("VELKTEST", "1", 1);
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta();
        columna(0, 0);
        columna(5, 0);
        ASSERT_TRUE(entra(0, 0, 5, 0));
        planta_uni_t *antes = pl_copia(pl_);
        bool terminada = false;
        prueba_informes([&] { EXPECT_FALSE(entra(c.x1, c.y1, c.x2, c.y2, &terminada)); });
        EXPECT_EQ(terminada, c.terminada);
        if (!terminada) ev_anula_primer_punto();
        EXPECT_EQ(ev_apoyo_origen_pendiente(), nullptr);
        EXPECT_TRUE(pl_compara(antes, pl_));
        pl_libera(antes);
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Entrada, UnPilarCruzadoDemasiadoCercaDeUnApoyoSeRehusaSegunApProximo)
{
    // A line from a column to a free end 0.22 past the centre of a crossed
    // column, whose support point is that centre.
    struct caso_t {
        const char *proximo;
        bool entra;
    } casos[] = {{nullptr, true}, {"0.25", false}, {"0.2", true}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.proximo != nullptr ? c.proximo : "0.09");
        if (c.proximo != nullptr) setenv("AP_PROXIMO", c.proximo, 1);
        else unsetenv("AP_PROXIMO");
        ep_lee_entorno();
        planta();
        columna(0, 0);
        columna(3, 0);
        bool r = false;
        const std::string m = prueba_mensajes_test(unidad, [&] { r = entra(0, 0, 3.22, 0); });
        EXPECT_EQ(r, c.entra);
        EXPECT_EQ(m.find("MENSAJE:") != std::string::npos, !c.entra) << m;
        EXPECT_EQ(!l_vacia(pl_->vigas), c.entra);
        INVARIANTES_PLANTA(pl_);
    }
}

TEST_F(Entrada, LaEntradaDeUnaLlamadaEnOtraDireccionCuentaComoFallida)
{
    // The second point snaps to the centre of a column 0.1 off the line.
    struct caso_t {
        double yPilar;
        bool entra;
    } casos[] = {{0.0, true}, {0.1, false}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.yPilar);
        planta();
        columna(0, 0);
        columna(5, c.yPilar);
        const punto_t p1{0, 0}, p2{5, 0};
        BOOL pedir = FALSO, r = FALSO;
        planta_uni_t *pl = pl_;
        const std::string m = prueba_mensajes_test(
            unidad, [&] { r = ev_entra_viga_entre_puntos(&p1, &p2, 0, 0, FALSO, 0, 0, 1, &pedir, &pl); });
        EXPECT_EQ(r != FALSO, c.entra);
        EXPECT_EQ(pedir != FALSO, !c.entra);
        EXPECT_EQ(m.find("MENSAJE:") != std::string::npos, !c.entra) << m;
        EXPECT_EQ(l_longitud(pl_->vigas), 1);
    }
}

}   // namespace
