// Tests of the window of source laws on a mesh of twelve hand-made
// horizontal alignments (limit, two nodes of slab 0, limit; the grid step
// 1 cm, so that a coordinate is the abscissa in cm): the slots it holds
// after each slide, that a walk builds each law once, the refusals of a
// window out of order or of a law that cannot be built; and the final laws
// of a solid mesh built over the window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "armrech.h"
#include "leyorg.h"
#include "losanud.h"
#include "mallarm.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "reparto.h"
#include "tabarmlo.h"
#include "velkdir.h"

namespace {

const char *const OBRA = "\\OBRAS\\VENTANA";
const int NUM_ALINS = 12;

class Ventana : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        vs_limpia_rechazo();
        vdir_crea_directorios_de_fichero(OBRA);
        d_.numDeGrupos = 1, d_.numMallas = 1, d_.numLosas = 1;
        // alignment a: nodes 4 + 2a (at 10 cm) and 5 + 2a (at 40 cm)
        d_.numMallasGrupo = mallasGrupo_, d_.numLosasMalla = losasMalla_, d_.numNudosContMalla = nudos_;
        d_.primerRegistroMalla = registros_, d_.seCalculaLosa = flags_;
        std::vector<float> cua(24 * 4, 0.0f), env(24 * 6, 0.0f);
        cua[(2 * 5) * 4 + 0] = 10.0f;   // alignment 5's first node: bottom X 10 cm2/m
        UnidadPrueba::escribe(unidad.en("OBRAS/VENTANA.TMP/LS.cua"), std::string((char *)cua.data(), cua.size() * 4));
        UnidadPrueba::escribe(unidad.en("OBRAS/VENTANA.TMP/LS.env"), std::string((char *)env.data(), env.size() * 4));
        cua_ = lc_abre_fichero_ls(OBRA, "cua", "rb"), env_ = lc_abre_fichero_ls(OBRA, "env", "rb");
        lc_pon_malla_nudos(0, 1, tabla_, flags_);
        g_.deltaX = g_.deltaY = 0.01;
        g_.cos_alfa = 1, g_.sen_alfa = 0, g_.cos_beta = 0, g_.sen_beta = 1, g_.Det = 1;
        losas_[0] = {0.25, 0, 0, 1, 'L', 0xFFFF, 0, 0, 0, 0, 0, 0, 0};
        for (int a = 0; a < NUM_ALINS; a++)
            prueba_llena_alineacion(&al_[a], {{0, 1, 0}, {4 + 2 * a, 1, 10}, {5 + 2 * a, 3, 40}, {1, 3, 100}});
        m_ = {'H', &g_, 0, NUM_ALINS, al_, tabla_, 1, losas_, env_, cua_, &d_, 0, 0, NULL, 4347.8, 4347.8, NULL, NULL};
    }
    void TearDown() override
    {
        leyes_vacia(&w_);
        for (lc_alineacion_t &a : al_) lc_libera_alineacion(&a);
        lc_pon_malla_nudos(0, 0, NULL, NULL);
        lc_cierra_fichero_ls(cua_), lc_cierra_fichero_ls(env_);
        PruebaCatalogo::TearDown();
    }
    // The alignment of each slot, "-" for an empty one.
    std::string huecos() const
    {
        std::string s;
        for (const ley_org_t &l : w_.leyes) {
            s += l.alin < 0 ? "-" : std::to_string(l.alin);
            if (l.alin >= 0 && l.trozo.empty()) s += "?";   // a law without its piece
            s += " ";
        }
        return s;
    }

    uint16_t mallasGrupo_[2] = {0, 1}, losasMalla_[2] = {0, 1};
    uint32_t nudos_[3] = {0, 4, 28}, registros_[2] = {0, 24};
    uint32_t tabla_[3] = {0, 4, 28};
    char flags_[1] = {'S'};
    lc_datos_losas_t d_{};
    lc_fichero_ls_t *cua_ = NULL, *env_ = NULL;
    lc_geometria_t g_{};
    vs_datos_losa_t losas_[1]{};
    lc_alineacion_t al_[NUM_ALINS]{};
    lo_malla_t m_{};
    leyes_t w_;
};

TEST_F(Ventana, HuecosTrasCadaDesplazamiento)
{
    leyes_inicia(&w_, 4);   // a solid mesh
    ASSERT_EQ(w_.leyes.size(), 9u);
    ASSERT_EQ(leyes_desplaza(&w_, 0, &m_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(huecos(), "- - - - 0 1 2 3 4 ");
    EXPECT_EQ(w_.construidas, 5u);
    ASSERT_EQ(leyes_desplaza(&w_, 1, &m_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(huecos(), "- - - 0 1 2 3 4 5 ");
    EXPECT_EQ(w_.construidas, 6u);
    ASSERT_EQ(leyes_desplaza(&w_, 1, &m_), VS_BIEN);   // staying builds nothing
    EXPECT_EQ(w_.construidas, 6u);
    ASSERT_EQ(leyes_desplaza(&w_, 5, &m_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(huecos(), "1 2 3 4 5 6 7 8 9 ");
    EXPECT_EQ(w_.construidas, 10u);
    EXPECT_EQ(leyes_en(&w_, 0)->alin, 5);
    EXPECT_EQ(leyes_en(&w_, -4)->alin, 1);
    EXPECT_EQ(leyes_en(&w_, 4)->alin, 9);
    EXPECT_EQ(leyes_en(&w_, 5), nullptr);
    // Back by two: the two on the left are built, the two on the right go.
    ASSERT_EQ(leyes_desplaza(&w_, 3, &m_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(huecos(), "- 0 1 2 3 4 5 6 7 ");
    EXPECT_EQ(w_.construidas, 11u);
    // Forward by eight: only 7 stays; 8 to 11 are built, past the last
    // alignment the slots are empty.
    ASSERT_EQ(leyes_desplaza(&w_, 11, &m_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(huecos(), "7 8 9 10 11 - - - - ");
    EXPECT_EQ(w_.construidas, 15u);
    // Past the whole window: every law is new.
    ASSERT_EQ(leyes_desplaza(&w_, 0, &m_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(huecos(), "- - - - 0 1 2 3 4 ");
    EXPECT_EQ(w_.construidas, 20u);
    leyes_vacia(&w_);
    EXPECT_EQ(huecos(), "- - - - - - - - - ");
    EXPECT_EQ(w_.alin, -1);
}

TEST_F(Ventana, UnRecorridoConstruyeCadaLeyUnaVez)
{
    struct caso {
        const char *que;
        int llevar, primera, salto;
    };
    const caso casos[] = {{"maciza", 4, 0, 1}, {"reticular", 9, 1, 3}};
    for (const caso &c : casos) {
        leyes_inicia(&w_, c.llevar);
        for (int i = c.primera; i < NUM_ALINS; i += c.salto) {
            ASSERT_EQ(leyes_desplaza(&w_, (uint16_t)i, &m_), VS_BIEN) << c.que << " " << vs_motivo();
            for (int k = -c.llevar; k <= c.llevar; k++) {
                const int e = i + k;
                EXPECT_EQ(leyes_en(&w_, k)->alin, e >= 0 && e < NUM_ALINS ? e : -1) << c.que << " " << i << " " << k;
            }
        }
        EXPECT_EQ(w_.construidas, (uint32_t)NUM_ALINS) << c.que;
        leyes_vacia(&w_);
    }
}

TEST_F(Ventana, VentanaDesordenadaOLeyImposibleSeRechazan)
{
    leyes_inicia(&w_, 4);
    ASSERT_EQ(leyes_desplaza(&w_, 2, &m_), VS_BIEN) << vs_motivo();
    w_.leyes[6].alin = 9;   // slot 6 must hold alignment 4
    vs_limpia_rechazo();
    EXPECT_EQ(leyes_desplaza(&w_, 3, &m_), VS_FICHEROS);
    const std::string motivo = vs_motivo();
    EXPECT_NE(motivo.find("fallo del programa"), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("malla 1"), std::string::npos) << motivo;
    EXPECT_NE(motivo.find("n 4"), std::string::npos) << motivo;   // the alignment, 1-based
    EXPECT_EQ(w_.alin, -1);
    // The next slide rebuilds the window whole.
    ASSERT_EQ(leyes_desplaza(&w_, 3, &m_), VS_BIEN) << vs_motivo();
    EXPECT_EQ(huecos(), "- 0 1 2 3 4 5 6 7 ");
    // An alignment entering the window whose law is refused (a piece
    // starting at a slab node): the slide is refused with its code.
    lc_libera_alineacion(&al_[8]);
    prueba_llena_alineacion(&al_[8], {{4, 1, 10}, {5, 3, 40}, {1, 3, 100}});
    vs_limpia_rechazo();
    EXPECT_EQ(leyes_desplaza(&w_, 4, &m_), VS_FICHEROS);
    EXPECT_NE(std::string(vs_motivo()), "");
    EXPECT_EQ(w_.alin, -1);
}

// The point of piece 0 at abscissa x that is not an inserted one.
const lc_punto_ley_t *punto_en(const lc_ley_t &l, int32_t x)
{
    if (l.numtrozos == 0) return nullptr;
    for (uint16_t j = 0; j < l.trozo[0].numpuntos; j++)
        if (l.trozo[0].punto[j].abscisa == x && !l.trozo[0].punto[j].auxiliar) return &l.trozo[0].punto[j];
    return nullptr;
}

// Alignment 5's 10 cm2/m at 10 cm, among zeros: each member of its group
// of five (itself and two a side) keeps or takes a fifth, 2, stored as the
// byte 51 with the slab of the neighbour it came from; the quantity is
// kept whole over the mesh.  The ends ask for 0.0001 on top; the code's
// total 0.0018 x 0.25 x 10^4 = 4.5 (the options at 0) splits as the
// faces carry steel.
TEST_F(Ventana, LeyesFinalesDeUnaMallaMaciza)
{
    tablaArm_t t{};
    const rp_minimos_t minimos{&t, 250.0 / 1.5, 4347.8, 4347.8, 0.0018};
    leyes_inicia(&w_, 4);
    double total = 0.0;
    for (int i = 0; i < NUM_ALINS; i++) {
        ASSERT_EQ(leyes_desplaza(&w_, (uint16_t)i, &m_), VS_BIEN) << vs_motivo();
        lc_ley_t ley{};
        ASSERT_EQ(ley_final_losa(&w_, &m_, &minimos, NULL, 0.01, &ley), VS_BIEN) << vs_motivo();
        ASSERT_EQ(ley.numtrozos, 1);
        const lc_trozo_t &tr = ley.trozo[0];
        EXPECT_EQ(tr.alin, i);
        const lc_punto_ley_t *p = punto_en(ley, 10), *q = punto_en(ley, 40);
        ASSERT_NE(p, nullptr);
        ASSERT_NE(q, nullptr);
        const BOOL grupo = i >= 3 && i <= 7;
        EXPECT_NEAR(p->cuanPos, grupo ? 2.0 : 0.0, 1e-5) << i;
        total += p->cuanPos;
        EXPECT_FLOAT_EQ(p->cuanNeg, 0.0001f) << i;   // first and last node
        EXPECT_FLOAT_EQ(q->cuanNeg, 0.0001f) << i;
        if (grupo) {
            // 2 + (4.5 - 2 - 0.0001) / 2 below, 0.0001 + the same half on top
            EXPECT_NEAR(p->cuanPosMin, 3.24995, 1e-4) << i;
            EXPECT_NEAR(p->cuanNegMin, 1.25005, 1e-4) << i;
        } else {
            // only the top face carries steel: it takes all of T
            EXPECT_NEAR(p->cuanPosMin, 0.0, 1e-6) << i;
            EXPECT_NEAR(p->cuanNegMin, 4.5, 1e-4) << i;
        }
        // the mesh limits: cut on their inner side; inserted points no minimum
        EXPECT_EQ(tr.punto[0].CortarBarrasPos, CB_DERECHA) << i;
        EXPECT_EQ(tr.punto[tr.numpuntos - 1].CortarBarrasPos, CB_IZQUIERDA) << i;
        EXPECT_EQ(tr.punto[1].auxiliar, 1) << i;
        EXPECT_EQ(tr.punto[1].cuanPosMin, 0.0f) << i;
        // the shares: own (0), left 1..3, right 4..6, by distance
        if (i == 5) {
            EXPECT_EQ(p->factorPos[0], 51);
        }
        if (i == 4) {
            EXPECT_EQ(p->factorPos[4], 51);
            EXPECT_EQ(p->losaDer[0], 0);
            EXPECT_EQ(p->factorPos[1], 0);   // the left neighbour has nothing to give
        }
        if (i == 3) {
            EXPECT_EQ(p->factorPos[5], 51);
            EXPECT_EQ(p->losaDer[1], 0);
        }
        if (i == 7) {
            EXPECT_EQ(p->factorPos[2], 51);
            EXPECT_EQ(p->losaIzq[1], 0);
        }
        lc_libera_ley(&ley);
    }
    EXPECT_NEAR(total, 10.0, 1e-4);
}

// Source laws that do not hold (what the source law's builder never
// gives): refused naming the mesh and the alignment.
TEST_F(Ventana, LeyFinalDeFuenteImposibleSeRechaza)
{
    tablaArm_t t{};
    const rp_minimos_t minimos{&t, 250.0 / 1.5, 4347.8, 4347.8, 0.0};
    struct caso {
        const char *que;
        void (*estropea)(lo_trozo_t *);
        const char *motivo;
    };
    const caso casos[] = {
        {"limite con cuantia", [](lo_trozo_t *o) { o->punto[0].cuanPos = 1.0f; }, "l\xedmite"},
        {"sin limite final", [](lo_trozo_t *o) { o->punto.back().IniContFin = 'F'; }, "l\xedmite final"},
        {"dos puntos", [](lo_trozo_t *o) { o->punto.erase(o->punto.begin() + 1, o->punto.end() - 1); }, "tres puntos"},
    };
    for (const caso &c : casos) {
        leyes_inicia(&w_, 4);
        ASSERT_EQ(leyes_desplaza(&w_, 6, &m_), VS_BIEN) << vs_motivo();
        c.estropea(&w_.leyes[4].trozo[0]);
        lc_ley_t ley{};
        vs_limpia_rechazo();
        EXPECT_EQ(ley_final_losa(&w_, &m_, &minimos, NULL, 0.01, &ley), VS_FICHEROS) << c.que;
        const std::string motivo = vs_motivo();
        EXPECT_NE(motivo.find("malla 1, alineaci\xf3n 7 H"), std::string::npos) << c.que << ": " << motivo;
        EXPECT_NE(motivo.find(c.motivo), std::string::npos) << c.que << ": " << motivo;
        lc_libera_ley(&ley);
        leyes_vacia(&w_);
    }
}

// The listing of the final laws: the first three pieces of the mesh, one
// a law here, each with its head, the printer codes and a line a point.
TEST_F(Ventana, ListadoDeLasPrimerasLeyes)
{
    tablaArm_t t{};
    const rp_minimos_t minimos{&t, 250.0 / 1.5, 4347.8, 4347.8, 0.0018};
    leyes_inicia(&w_, 4);
    char *texto = NULL;
    size_t tam = 0;
    FILE *f = open_memstream(&texto, &tam);
    ASSERT_NE(f, nullptr);
    int quedan = 3;
    for (int i = 3; i < NUM_ALINS; i++) {
        ASSERT_EQ(leyes_desplaza(&w_, (uint16_t)i, &m_), VS_BIEN) << vs_motivo();
        lc_ley_t ley{};
        ASSERT_EQ(ley_final_losa(&w_, &m_, &minimos, NULL, 0.01, &ley), VS_BIEN) << vs_motivo();
        lc_imprime_ley_malla(f, &ley, &quedan);
        lc_libera_ley(&ley);
    }
    fclose(f);
    const std::string s(texto, tam);
    free(texto);
    EXPECT_EQ(quedan, 0);
    auto cuenta = [&](const std::string &x) {
        int n = 0;
        for (size_t p = s.find(x); p != std::string::npos; p = s.find(x, p + 1)) n++;
        return n;
    };
    EXPECT_EQ(cuenta("\nLEY (6 puntos)  Alin: "), 3);
    EXPECT_EQ(cuenta("Alin: 3"), 1);
    EXPECT_EQ(cuenta("Alin: 5"), 1);
    EXPECT_EQ(cuenta("Alin: 6"), 0);
    EXPECT_EQ(cuenta("\x1b&k2S   abscisa cuanPos  cuanNeg  cuanPosM cuanNegM  cortAbs PosPre NegPre losaIzq losa  losaDer ICF A"), 3);
    EXPECT_EQ(cuenta("\x1b&k0S"), 3);
    // alignment 5's node at 10 cm keeps 2 of its 10, a fifth: [0.20]; the
    // limit at 0 is cut on its right on both faces
    EXPECT_EQ(cuenta("  2)  0.10   2.0000   0.0001 "), 3);
    EXPECT_EQ(cuenta("[0.20] "), 2);   // the node and its inserted copy at 5 cm
    EXPECT_EQ(cuenta("  0)  0.00        0        0        0        0        0        0        0  -1 -1 -1 [-1] -1 -1 -1 L   "), 3);
    EXPECT_EQ(cuenta("D D   \n"), 3);   // the first limit of each piece
    EXPECT_EQ(cuenta("I I   \n"), 3);   // the last
    leyes_vacia(&w_);
}

}  // namespace

namespace {

// A waffle mesh over the same alignments: the ribs are 1, 4, 7 and 10,
// three grid steps of 0.01 m apart, so that each carries a band 0.03 m
// wide.  Rib 4's 10 cm2/m at 10 cm is shared in its group of three (itself
// and the ribs 3 away) and every quantity ends per rib, times the band.
//   - No base: a third each, 10/3 x 0.03 = 0.1 a rib; the ribs' total
//     stays 10 x 0.03 = 0.3.
//   - A base of 0.06 cm2 a rib, 0.06 / 0.03 = 2 cm2/m over its band: the
//     excess mean is (10 - 2) / 3 = 8/3, so rib 4 keeps 8/3 + 2 = 14/3
//     cm2/m, 0.14 a rib, and ribs 1 and 7 get 8/3 each, 0.08 a rib; the
//     total is still 0.3.
// (Times one grid step, a rib would carry a third of its band: 0.1 in all.)
TEST_F(Ventana, LeyesFinalesDeUnaMallaReticular)
{
    lc_cierra_fichero_ls(cua_);
    std::vector<float> cua(24 * 4, 0.0f);
    cua[(2 * 4) * 4 + 0] = 10.0f;   // rib 4's first node
    UnidadPrueba::escribe(unidad.en("OBRAS/VENTANA.TMP/LS.cua"), std::string((char *)cua.data(), cua.size() * 4));
    cua_ = lc_abre_fichero_ls(OBRA, "cua", "rb");
    losas_[0].tipo = 'R', losas_[0].capa_compresion = 0.05;
    losas_[0].InerciaX = losas_[0].InerciaY = 0.0005, losas_[0].yGX = losas_[0].yGY = 0.17;
    m_ = {'H', &g_, 0, NUM_ALINS, al_, tabla_, 1, losas_, env_, cua_, &d_, 0, 0, NULL, 4347.8, 4347.8, NULL, NULL};
    tablaArm_t t{};
    const rp_minimos_t minimos{&t, 250.0 / 1.5, 4347.8, 4347.8, 0.0018};
    struct caso_t {
        double base;          // cm2 a rib, bottom face
        double rib4, rib17;   // cm2 a rib at 10 cm
    } casos[] = {{0.0, 0.1, 0.1}, {0.06, 0.14, 0.08}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.base);
        const double base[1][2] = {{c.base, 0.0}};
        leyes_vacia(&w_);
        leyes_inicia(&w_, 9);
        double total = 0.0, rib[NUM_ALINS] = {};
        for (int i = 1; i < NUM_ALINS; i += 3) {
            ASSERT_EQ(leyes_desplaza(&w_, (uint16_t)i, &m_), VS_BIEN) << vs_motivo();
            lc_ley_t ley{};
            ASSERT_EQ(ley_final_reticular(&w_, &m_, &minimos, base, NULL, 0.01, &ley), VS_BIEN) << vs_motivo();
            ASSERT_EQ(ley.numtrozos, 1);
            const lc_punto_ley_t *p = punto_en(ley, 10);
            ASSERT_NE(p, nullptr);
            rib[i] = p->cuanPos;
            total += p->cuanPos;
            EXPECT_EQ(p->factorPos[0], 255) << i;
            EXPECT_EQ(p->factorNeg[0], 255) << i;
            EXPECT_FLOAT_EQ(p->cuanNeg, 0.0001f) << i;   // the end nodes' minimal top bar
            lc_libera_ley(&ley);
        }
        EXPECT_NEAR(rib[4], c.rib4, 1e-6);
        EXPECT_NEAR(rib[1], c.rib17, 1e-6);
        EXPECT_NEAR(rib[7], c.rib17, 1e-6);
        EXPECT_NEAR(rib[10], 0.0, 1e-9);
        EXPECT_NEAR(total, 10.0 * 0.03, 1e-6);
    }
}

}  // namespace
