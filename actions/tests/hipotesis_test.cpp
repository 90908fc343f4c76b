// The building operations of the calculation data and the numberings of
// its hypotheses: sequences of operations with the natures, solver indices,
// coefficients and stability lists they must leave, the real, static and
// dynamic indices with their natures and names, and the rebuild that keeps
// or drops the stability results and the participation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acciones.h"
#include "prueba_acciones.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// One building operation: a static hypothesis (nature 0..4) or, with
// porDireccion > 0, a dynamic direction.
struct Op {
    // Static natures 0 to 4 index numTipos directly. With porDireccion > 0 construye passes on
    // neither naturaleza nor c1 and c2, so the 3, 0, 0 of the dynamic rows has no effect.
    int naturaleza;
    // A c2 other than 0 gives the case a second real hypothesis: 1 and -1 leave two entries in
    // coefH, while 0.5 and 0 leave just the 0.5.
    double c1, c2;
    bool estab;
    double factor;
    uint16_t porDireccion = 0, modos = 0;
};

// The order of ops matters: front indices follow the order of the calls, real indices follow the
// nature. The caller owns the result and releases it with datcalc_libera.
datosCalc_t *construye(const std::vector<Op> &ops)
{
    datosCalc_t *d = datcalc_crea();
    for (const Op &o : ops) {
        if (o.porDireccion > 0)
            datcalc_anyade_direccion_dinamica(d, o.porDireccion, o.modos, o.estab ? CIERTO : FALSO, o.factor);
        else datcalc_anyade_hipotesis(d, o.naturaleza, o.c1, o.c2, o.estab ? CIERTO : FALSO, o.factor);
    }
    return d;
}

// Copies a C array so that one EXPECT_EQ compares length and content. A NULL pointer gives an
// empty vector whatever n says, so it equals an expected {}.
template <typename T> std::vector<T> v(const T *p, size_t n)
{
    return p == NULL ? std::vector<T>() : std::vector<T>(p, p + n);
}

const Op G1{0, 1, 0, false, 0}, G2{1, 1, 0, false, 0};

class Hipotesis : public PruebaAcciones {};

}  // namespace

TEST_F(Hipotesis, LasOperacionesDejanLasNaturalezasIndicesYEstabilidad)
{
    // tipos counts the real static hypotheses of each nature, indiceH maps each of them to its
    // front index, and grav and viento hold front indices too. In the third case the late nature 1
    // is front 3 but goes in at real index 2, so the wind pair moves to 3 and 4 and indiceH
    // becomes {0, 1, 3, 2, 2}.
    struct Caso {
        const char *que;
        std::vector<Op> ops;
        std::vector<uint16_t> tipos, indiceH, grav, viento;
        std::vector<double> coefH;
        uint16_t F, D, modos;
        bool sismo;
    } casos[] = {
        {"obra nueva", {G1, G2}, {1, 1, 0, 0, 0}, {0, 1}, {0, 1}, {}, {1, 1}, 2, 0, 0, false},
        {"viento y su contrario: un caso, dos hipotesis tras las naturalezas 1 a 3",
         {G1, G2, {2, 1, -1, true, 1.5}},
         {1, 1, 2, 0, 0}, {0, 1, 2, 2}, {0, 1}, {2}, {1, 1, 1, -1}, 3, 0, 0, false},
        {"una de naturaleza 2 tras las de viento las sube",
         {G1, G2, {2, 1, -1, false, 0}, {1, 0.5, 0, false, 0}},
         {1, 2, 2, 0, 0}, {0, 1, 3, 2, 2}, {0, 1, 3}, {}, {1, 1, 0.5, 1, -1}, 4, 0, 0, false},
        {"sismo estatico con factor y una de naturaleza 5",
         {G1, G2, {3, 1, 0, true, 2}, {4, 1, 0, false, 0}},
         {1, 1, 0, 1, 1}, {0, 1, 2, 3}, {0, 1, 3}, {2}, {1, 1, 1, 1}, 4, 0, 0, true},
        {"una direccion dinamica de dos hipotesis y 12 modos",
         {G1, G2, {3, 0, 0, true, 1.5, 2, 12}},
         {1, 1, 0, 0, 0}, {0, 1}, {0, 1}, {}, {1, 1}, 2, 2, 12, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        datosCalc_t *d = construye(c.ops);
        EXPECT_EQ(v(d->numTipos, 5), c.tipos);
        EXPECT_EQ(v(d->indiceH, d->numHipotesisRealEstaticas), c.indiceH);
        EXPECT_EQ(v(d->coefH, d->numHipotesisRealEstaticas), c.coefH);
        EXPECT_EQ(d->numHipotesisFrontEstaticas, c.F);
        EXPECT_EQ(obcmb_numHipRealDinamicas(d), c.D);
        // Modes count once, not once per dynamic hypothesis: the last case has 2 + 12 = 14 front
        // ones, but 2 + 2 = 4 real ones.
        EXPECT_EQ(obcmb_numHipFrontTotal(d), c.F + c.modos);
        EXPECT_EQ(obcmb_numHipRealTotal(d), c.indiceH.size() + c.D);
        EXPECT_EQ(d->conHipotesisSismo != 0, c.sismo);
        const estab_global_t *e = d->estab_global;
        // Natures 0, 1 and 4 are expected in hipGravitatoria even with estab false. Natures 2 and
        // 3 reach hipViento only with estab true, which is why the third case, with wind but no
        // stability, expects {}.
        EXPECT_EQ(v(e->hipGravitatoria, e->numHipotesisGravitatoria), c.grav);
        EXPECT_EQ(v(e->hipViento, e->numHipotesisViento), c.viento);
        if (c.D > 0) {
            // The dynamic ones amplified with every mode.
            EXPECT_EQ(e->numHipotesisDinamicas, c.D);
            // An ASSERT, because the next check indexes modo with c.modos - 1.
            ASSERT_EQ(e->numModosAmplificar, c.modos);
            EXPECT_EQ(e->modo[c.modos - 1], c.modos - 1);
        }
        datcalc_libera(d);
    }
}

TEST_F(Hipotesis, LosIndicesRealesEstaticosYDinamicosYSusNombres)
{
    // numTipos {1, 1, 2, 0, 1}: without dynamic hypotheses, and with two.
    const std::vector<Op> base = {G1, G2, {2, 1, -1, false, 0}, {4, 1, 0, false, 0}};
    datosCalc_t *d = construye(base);
    // Starts at the opposite of the expected value, so a call that leaves it untouched fails the
    // check.
    BOOL din = CIERTO;
    uint16_t i = 0, j = 0;
    obcmb_hip_est_o_din(d, 4, &din, &i);
    EXPECT_FALSE(din);
    EXPECT_EQ(i, 4);
    // The nature comes back counted from 1, so static nature 4 is 5. The position within the
    // nature, in j, counts from 0.
    EXPECT_EQ(obcmb_naturaleza_hipotesis(d, 4, &j), 5);
    EXPECT_EQ(j, 0);
    char *n = obcmb_nombre_hipotesis(d, 4);
    char *sola = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", "#576#");
    EXPECT_STREQ(n, sola);   // the only one of its nature: the text alone
    cad_libera(n);
    cad_libera(sola);
    n = obcmb_nombre_hipotesis(d, 3);
    char *viento = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", "#574#");
    EXPECT_EQ(std::string(n), std::string(viento) + " 2");
    cad_libera(n);
    datcalc_libera(d);

    std::vector<Op> dinamica = base;
    // Each of these adds one dynamic hypothesis. They take real indices 4 and 5, right after the
    // wind pair, and push the last static one from real 4 to 6 while its static index stays 4.
    dinamica.push_back({3, 0, 0, false, 0, 1, 3});
    dinamica.push_back({3, 0, 0, false, 0, 1, 3});
    d = construye(dinamica);
    struct {
        uint16_t real;
        bool din;
        uint16_t indice;
        int naturaleza;
        uint16_t posicion;
    } casos[] = {{3, false, 3, 3, 1}, {4, true, 0, 4, 0}, {5, true, 1, 4, 1}, {6, false, 4, 5, 0}};
    for (const auto &c : casos) {
        obcmb_hip_est_o_din(d, c.real, &din, &i);
        EXPECT_EQ(din != 0, c.din) << c.real;
        EXPECT_EQ(i, c.indice) << c.real;
        // The inverse must lead back to the start: dynamic 1 gives real 5, static 4 gives real 6.
        EXPECT_EQ(obcmb_hip_real(d, din, i), c.real);
        EXPECT_EQ(obcmb_naturaleza_hipotesis(d, c.real, &j), c.naturaleza) << c.real;
        EXPECT_EQ(j, c.posicion) << c.real;
    }
    char *sismo = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", "#575#");
    n = obcmb_nombre_hipotesis(d, 5);
    // Real 5 is at position 1 of its nature, and the name counts from 1.
    EXPECT_EQ(std::string(n), std::string(sismo) + " 2");
    cad_libera(n);
    cad_libera(sismo);
    cad_libera(viento);
    datcalc_libera(d);
}

TEST_F(Hipotesis, RehacerIgualConservaLosResultadosYCambiarLosModosLiberaLaParticipacion)
{
    const std::vector<Op> ops = {G1, G2, {2, 1, -1, true, 1.5}, {3, 0, 0, true, 2, 1, 3}};
    datosCalc_t *d = construye(ops);
    d->grupoCmbHormigon = 2;
    d->estab_global->hay_resultados = CIERTO;   // a marker of the old record
    d->coefParticipacion = coefpart_crea(d);
    d->coefParticipacion_calculados = CIERTO;
    estab_global_t *viejo = d->estab_global;
    // Repeats a rebuild as one step: the save empties d and gives it another stability record, the
    // operations fill it again, and the comparison with the saved state decides what survives. It
    // captures viejo by reference, so viejo must hold the current record before each call.
    auto rehace = [&](const std::vector<Op> &nuevas) {
        foto_hipotesis_t *f = datcalc_guarda_estado(d);
        EXPECT_EQ(d->numHipotesisRealEstaticas, 0);
        EXPECT_NE(d->estab_global, viejo);
        for (const Op &o : nuevas) {
            if (o.porDireccion > 0) datcalc_anyade_direccion_dinamica(d, o.porDireccion, o.modos, o.estab, o.factor);
            else datcalc_anyade_hipotesis(d, o.naturaleza, o.c1, o.c2, o.estab, o.factor);
        }
        return datcalc_compara_estado(d, f);
    };
    EXPECT_TRUE(rehace(ops));
    // The same pointer, not an equal copy: the old record is put back, with its results.
    EXPECT_EQ(d->estab_global, viejo);
    EXPECT_EQ(d->grupoCmbHormigon, 2);
    EXPECT_TRUE(d->coefParticipacion_calculados);
    // Another displacement factor: the same natures, other stability.
    std::vector<Op> otro = ops;
    otro[2].factor = 3.0;
    EXPECT_FALSE(rehace(otro));
    EXPECT_FALSE(d->estab_global->hay_resultados);
    EXPECT_EQ(d->grupoCmbHormigon, 2);
    EXPECT_TRUE(d->coefParticipacion_calculados);
    // Four modes in place of three: the participation goes.
    viejo = d->estab_global;
    otro[3].modos = 4;
    EXPECT_FALSE(rehace(otro));
    EXPECT_FALSE(d->coefParticipacion_calculados);
    EXPECT_EQ(d->coefParticipacion, nullptr);
    EXPECT_EQ(d->grupoCmbHormigon, 2);
    // One wind hypothesis less: the natures changed, the groups go.
    viejo = d->estab_global;
    // Position 2 is the wind operation with 1 and -1, so numTipos[2] falls from 2 to 0.
    otro.erase(otro.begin() + 2);
    EXPECT_FALSE(rehace(otro));
    EXPECT_EQ(d->grupoCmbHormigon, 0);
    datcalc_libera(d);
}
