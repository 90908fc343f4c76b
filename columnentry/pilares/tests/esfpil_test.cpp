// Tests of the column forces: a forces file of two spans (3 and 2 force
// points) and three hypotheses read at the levels that matter (below,
// inside, on a point, in a gap and on its tie, on a shared level, above),
// the stored order and the sign of Qx, a level on a force point that reads
// that point only, the file one double short that is refused naming it,
// and the record numbers of the shear walls.
#include "esfpil.h"

#include <gtest/gtest.h>

#include "geoobra.h"
#include "pilares_prueba.h"
#include "velkio.h"

namespace {

// The forces of global point g (span 0: points 0-2, span 1: points 3-4) and
// hypothesis h as the test file holds them.
prueba_esf_t esf(int g, int h)
{
    const double b = 1000.0 * g + 100.0 * h;
    return {b + 1, b + 2, b + 3, b + 4, b + 5, b + 6};
}

std::string fichero(int puntos)
{
    std::vector<prueba_punto_t> p;
    for (int g = 0; g < puntos; g++) p.push_back({esf(g, 0), esf(g, 1), esf(g, 2)});
    return prueba_ehp(p);
}

class Esfuerzos : public ObraPilares {
protected:
    void TearDown() override
    {
        if (f != NULL) lc_fclose(f);
        ObraPilares::TearDown();
    }
    FILE *abre(const std::string &bytes)
    {
        if (f != NULL) lc_fclose(f);
        escribe_resultado(".EHP", bytes);
        f = esfpil_abre_fichero_esfuerzos(o.nombre);
        return f;
    }
    // Forces at level z, hypothesis 1, coefficient 2.
    BOOL en_cota(double z, const double *z1, const double *z2, prueba_esf_t *r)
    {
        const uint16_t numEsf[] = {3, 2};
        const int32_t posEsf[] = {0, 18};
        return esfpil_esfuerzos_en_cota(z, 1, 2.0, 2, z1, z2, numEsf, posEsf, 3, &r->N, &r->Mx, &r->My, &r->Qx, &r->Qy,
                                        &r->T, f);
    }
    FILE *f = NULL;
};

void espera(const prueba_esf_t &r, const prueba_esf_t &e, double z)
{
    EXPECT_DOUBLE_EQ(r.N, e.N) << z;
    EXPECT_DOUBLE_EQ(r.Mx, e.Mx) << z;
    EXPECT_DOUBLE_EQ(r.My, e.My) << z;
    EXPECT_DOUBLE_EQ(r.Qx, e.Qx) << z;
    EXPECT_DOUBLE_EQ(r.Qy, e.Qy) << z;
    EXPECT_DOUBLE_EQ(r.T, e.T) << z;
}

// Coefficient 2 times the mix (1 - t) g1 + t g2 of hypothesis 1.
prueba_esf_t mezcla(int g1, int g2, double t)
{
    prueba_esf_t a = esf(g1, 1), b = esf(g2, 1);
    auto m = [t](double x, double y) { return 2.0 * ((1 - t) * x + t * y); };
    return {m(a.N, b.N), m(a.Mx, b.Mx), m(a.My, b.My), m(a.Qx, b.Qx), m(a.Qy, b.Qy), m(a.T, b.T)};
}

TEST_F(Esfuerzos, LasFuerzasDeUnaCotaSonLasDeSusPuntosSinExtrapolar)
{
    abre(fichero(5));
    const double z1[] = {0.0, 3.5}, z2[] = {3.0, 6.0};
    struct {
        double z;
        int g1, g2;
        double t;
    } casos[] = {
        {-1.0, 0, 0, 0.0},   // below the first span: its first point
        {0.0, 0, 0, 0.0},    {0.75, 0, 1, 0.5},   {1.5, 1, 1, 0.0},   // on a force point
        {2.25, 1, 2, 0.5},   {3.0, 2, 2, 0.0},    // the top of span 0
        {3.2, 2, 2, 0.0},    // in the gap, nearer span 0
        {3.25, 3, 3, 0.0},   // in the gap at equal distance: the upper span's bottom
        {3.3, 3, 3, 0.0},    {4.125, 3, 4, 0.25}, // two force points: a straight line
        {6.0, 4, 4, 0.0},    {10.0, 4, 4, 0.0},   // above the last span: its last point
    };
    for (const auto &c : casos) {
        prueba_esf_t r{};
        ASSERT_EQ(en_cota(c.z, z1, z2, &r), CIERTO) << c.z;
        espera(r, mezcla(c.g1, c.g2, c.t), c.z);
    }
    // contiguous spans: the shared level is the lower span's top
    const double y1[] = {0.0, 3.0}, y2[] = {3.0, 6.0};
    prueba_esf_t r{};
    ASSERT_EQ(en_cota(3.0, y1, y2, &r), CIERTO);
    espera(r, mezcla(2, 2, 0.0), 3.0);
}

TEST_F(Esfuerzos, ElOrdenGuardadoYElSignoDeQx)
{
    // stored N, Qy, -Qx, T, Mx, My for one point and one hypothesis
    std::string b;
    for (double v : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) b += prueba_le64(v);
    abre(b);
    prueba_esf_t r{};
    ASSERT_EQ(esfpil_lee_esfuerzos_punto(0, 0, 0, -0.5, 1, 1, &r.N, &r.Mx, &r.My, &r.Qx, &r.Qy, &r.T, f), CIERTO);
    espera(r, {-0.5, -2.5, -3.0, 1.5, -1.0, -2.0}, 0);
}

TEST_F(Esfuerzos, UnaCotaSobreUnPuntoLeeSoloEsePunto)
{
    abre(fichero(2));   // points 0 and 1 of span 0 only
    const double z1[] = {0.0, 3.5}, z2[] = {3.0, 6.0};
    prueba_esf_t r{};
    ASSERT_EQ(en_cota(1.5, z1, z2, &r), CIERTO);
    espera(r, mezcla(1, 1, 0.0), 1.5);
    std::vector<std::string> avisos = prueba_informes([&] { EXPECT_EQ(en_cota(2.25, z1, z2, &r), FALSO); });
    ASSERT_EQ(avisos.size(), 1u);
}

TEST_F(Esfuerzos, UnFicheroConUnDobleDeMenosSeRechazaNombrandolo)
{
    std::string b = fichero(5);
    abre(b.substr(0, b.size() - 7 * 8));   // hypothesis 1 of the last point lacks its last value
    const double z1[] = {0.0, 3.5}, z2[] = {3.0, 6.0};
    prueba_esf_t r{1, 1, 1, 1, 1, 1};
    BOOL res = CIERTO;
    std::vector<std::string> avisos = prueba_informes([&] { res = en_cota(6.0, z1, z2, &r); });
    EXPECT_EQ(res, FALSO);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("PIL.EHP"), std::string::npos) << avisos[0];
    espera(r, {0, 0, 0, 0, 0, 0}, 6.0);
    // hypothesis 0 of the last point still lies inside the file
    ASSERT_EQ(esfpil_lee_esfuerzos_punto(18, 1, 0, 1.0, 2, 3, &r.N, &r.Mx, &r.My, &r.Qx, &r.Qy, &r.T, f), CIERTO);
    EXPECT_EQ(r.N, esf(4, 0).N);
}

TEST_F(Esfuerzos, RegistrosDeLasPantallas)
{
    pantalla_t datos[2] = {{0, 2, 2, 0, NULL}, {0, 3, 3, 0, NULL}};
    geo_t tipos[2] = {};
    tipos[0].tipo = tipos[1].tipo = TG_PANTALLA;
    tipos[0].pdatos = &datos[0];
    tipos[1].pdatos = &datos[1];
    geoUsada_t usadas[3] = {};
    usadas[0].geoTipo = 0;   // 2 floors
    usadas[1].geoTipo = 1;   // 3 floors
    usadas[2].geoTipo = 0;
    geoObra_t g{2, 3, tipos, usadas};
    o.pantallas = &g;
    struct {
        uint16_t pantusada, planta, inf;
    } casos[] = {{0, 0, 0}, {0, 1, 2}, {1, 0, 4}, {1, 2, 8}, {2, 1, 12}};
    for (const auto &c : casos) {
        EXPECT_EQ(esfpil_registro_pantalla_inf(&o, c.pantusada, c.planta), c.inf) << c.pantusada << " " << c.planta;
        EXPECT_EQ(esfpil_registro_pantalla_sup(&o, c.pantusada, c.planta), c.inf + 1) << c.pantusada << " " << c.planta;
    }
    std::vector<std::string> avisos = prueba_informes([&] { (void)esfpil_registro_pantalla_inf(&o, 0, 2); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_THAT(avisos[0], Informe("indPlanta < pantalla->numPlantas"));
    avisos = prueba_informes([&] { (void)esfpil_registro_pantalla_inf(&o, 3, 0); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_THAT(avisos[0], Informe("pantusada < obra->pantallas->numGeoUsadas"));
    o.pantallas = NULL;
}

}  // namespace
