// Tests of the anchor bolts of a base plate: kinds and texts, bolt lengths,
// weights, cover and foundation depth, the bond capacity, and the plate on
// the foundation concrete (strain plane, bolt tensions and shears, the bolt
// check of a concrete combination), each against figures worked here.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include "anclaje.h"
#include "array.h"
#include "convers.h"
#include "datmater.h"
#include "placas_prueba.h"
#include "velkmsg.h"
#include "velkspy.h"

namespace {

const double PI = 3.14159265358979323846;

class Pernos : public MaterialesPlacas {};

struct Puntos {
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    Puntos(std::initializer_list<std::pair<double, double>> p)
    {
        for (auto &q : p) arr_AnyadirPunto2D(a, q.first, q.second);
    }
    ~Puntos() { arr_Destruir(a); }
};

// Four bolts at (+-0.15, +-0.15) of a 0.40 x 0.40 m plate.
Puntos cuatro_pernos() { return Puntos{{0.15, 0.15}, {-0.15, 0.15}, {-0.15, -0.15}, {0.15, -0.15}}; }

std::vector<double> valores(array_t *a)
{
    std::vector<double> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) v.push_back(arr_GetDouble(a, i));
    arr_Destruir(a);
    return v;
}

TEST(TiposDeAnclaje, CompatibilidadEIndices)
{
    struct Caso {
        int perno, anclaje;
        BOOL compatible;
    };
    const Caso casos[] = {
        {ACEROLAM_BARRA_LISA, ANCLAJE_PROLONGACION_RECTA, FALSO},
        {ACEROLAM_BARRA_LISA, ANCLAJE_PATILLA_CORRUGADA, FALSO},
        {ACEROLAM_BARRA_LISA, ANCLAJE_PATILLA_LISA, CIERTO},
        {ACEROLAM_BARRA_CORRUGADA, ANCLAJE_PROLONGACION_RECTA, CIERTO},
        {ACEROLAM_BARRA_CORRUGADA, ANCLAJE_PATILLA_CORRUGADA, CIERTO},
        {ACEROLAM_BARRA_CORRUGADA, ANCLAJE_PATILLA_LISA, FALSO},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(anclaje_perno_compatible_con_anclaje(c.perno, c.anclaje), c.compatible) << c.perno << " " << c.anclaje;

    // the smooth bar's list is its bent end alone; the ribbed bar's is straight, bent
    EXPECT_EQ(anclaje_indice_relativo_anclaje(ANCLAJE_PATILLA_LISA, ACEROLAM_BARRA_LISA), 0);
    EXPECT_EQ(anclaje_indice_absoluto_anclaje(0, ACEROLAM_BARRA_LISA), ANCLAJE_PATILLA_LISA);
    EXPECT_EQ(anclaje_indice_relativo_anclaje(ANCLAJE_PROLONGACION_RECTA, ACEROLAM_BARRA_CORRUGADA), 0);
    EXPECT_EQ(anclaje_indice_relativo_anclaje(ANCLAJE_PATILLA_CORRUGADA, ACEROLAM_BARRA_CORRUGADA), 1);
    EXPECT_EQ(anclaje_indice_absoluto_anclaje(0, ACEROLAM_BARRA_CORRUGADA), ANCLAJE_PROLONGACION_RECTA);
    EXPECT_EQ(anclaje_indice_absoluto_anclaje(1, ACEROLAM_BARRA_CORRUGADA), ANCLAJE_PATILLA_CORRUGADA);
}

TEST_F(Pernos, TextosDeLasOpcionesDeLosPernos)
{
    const std::string textos[] = {anclaje_texto_tipo_anclaje(0),        anclaje_texto_tipo_anclaje(1),
                                  anclaje_texto_tipo_anclaje(2),        anclaje_texto_union_pernos_placa(0),
                                  anclaje_texto_union_pernos_placa(1),  anclaje_texto_disposicion_placa(0),
                                  anclaje_texto_disposicion_placa(1)};
    for (size_t i = 0; i < std::size(textos); i++) {
        EXPECT_FALSE(textos[i].empty()) << i;
        EXPECT_NE(textos[i].rfind("msg", 0), 0u) << i << ": " << textos[i];
        for (size_t j = 0; j < i; j++) EXPECT_NE(textos[i], textos[j]) << i << " " << j;
    }

    uint16_t n = 99;
    char **lista = anclaje_textos_anclajes_compatibles(ACEROLAM_BARRA_CORRUGADA, &n);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(std::string(lista[0]), textos[0]);
    EXPECT_EQ(std::string(lista[1]), textos[1]);
    EXPECT_EQ(lista[2], nullptr);
    for (uint16_t i = 0; i < n; i++) msg_libera_copia(lista[i]);
    mem_free(lista);
    lista = anclaje_textos_anclajes_compatibles(ACEROLAM_BARRA_LISA, &n);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(std::string(lista[0]), textos[2]);
    msg_libera_copia(lista[0]);
    mem_free(lista);

    EXPECT_EQ(anclaje_tipo_anclaje_defecto(LISO), ANCLAJE_PATILLA_LISA);
    EXPECT_EQ(anclaje_tipo_anclaje_defecto(CORRUGADO), ANCLAJE_PATILLA_CORRUGADA);

    // values outside their range: an internal error each, and a neutral text
    ignora_informes(3);
    EXPECT_STREQ(anclaje_texto_tipo_anclaje(3), "---");
    EXPECT_STREQ(anclaje_texto_union_pernos_placa(2), "---");
    EXPECT_STREQ(anclaje_texto_disposicion_placa(-1), "---");
}

TEST_F(Pernos, RotuloDeUnGrupoDePernos)
{
    // count, then the diameter: character 237, 20 and the millimetre unit
    const std::string diametro = std::string("\xED") + "20 " + conv_texto_unidad(CNV_DIMENSION_MM);
    char t[60];
    anclaje_rotulo_pernos(t, sizeof t, CORRUGADO, D20, 4, DBL_MAX, USHRT_MAX, FALSO);
    EXPECT_EQ(std::string(t), "4" + diametro);
    // with the anchorage length, in cm after the diameter
    anclaje_rotulo_pernos(t, sizeof t, CORRUGADO, D24, 6, 0.50, USHRT_MAX, FALSO);
    const std::string con_longitud = t;
    EXPECT_EQ(con_longitud.rfind("6\xED" "24 ", 0), 0u) << con_longitud;
    EXPECT_NE(con_longitud.find("50", 5), std::string::npos) << con_longitud;
    // a short buffer is never overrun
    char corto[8];
    std::memset(corto, 'z', sizeof corto);
    ignora_informes(1);
    anclaje_rotulo_pernos(corto, 6, CORRUGADO, D20, 4, 0.50, USHRT_MAX, FALSO);
    EXPECT_EQ(std::strlen(corto), 5u);
    EXPECT_EQ(corto[6], 'z');
}

TEST_F(Pernos, LongitudPesoYRecubrimiento)
{
    // straight ribbed bolt, 0.30 m, d 20 mm, plate 0.02 m on the foundation:
    // 0.30 + 0.02 + 0.02 = 0.34 m each
    EXPECT_NEAR(anclaje_longitud_pernos(0, 0.30, 0.02, 0, 0, 0., CORRUGADO, D20, 4), 1.36, 1e-12);
    EXPECT_NEAR(anclaje_longitud_pernos(0, 0.30, 0.02, 1, 0, 0., CORRUGADO, D20, 1), 0.34, 1e-12);
    // the bend adds pi 6d / 4 + 2d whatever the bar
    const double patilla = PI * 6 * 0.02 / 4 + 2 * 0.02;
    EXPECT_NEAR(anclaje_longitud_pernos(1, 0.30, 0.02, 0, 0, 0., CORRUGADO, D20, 1), 0.34 + patilla, 1e-12);
    EXPECT_NEAR(anclaje_longitud_pernos(2, 0.30, 0.02, 0, 0, 0., LISO, D20, 1), 0.34 + patilla, 1e-12);
    // a plate above the foundation adds its distance
    EXPECT_NEAR(anclaje_longitud_pernos(0, 0.30, 0.02, 0, 1, 0.05, CORRUGADO, D20, 2), 2 * 0.39, 1e-12);
    // weight: 1.36 m of a 20 mm bar at 7.85 t/m3
    EXPECT_NEAR(anclaje_peso_pernos(0, 0.30, 0.02, 0, 0, 0., CORRUGADO, D20, 4), 1.36 * PI * 0.0001 * 7.85, 1e-12);

    // cover: 0.04 for a straight end, 0.04 + 3.5 d for a bent one
    EXPECT_NEAR(anclaje_recubrimiento_fondo(0, CORRUGADO, D20), 0.04, 1e-12);
    EXPECT_NEAR(anclaje_recubrimiento_fondo(1, CORRUGADO, D24), 0.04 + 3.5 * 0.024, 1e-12);
    EXPECT_NEAR(anclaje_recubrimiento_fondo(2, LISO, D20), 0.11, 1e-12);

    // depth check: a bent end leaves 0.60 - 0.11 = 0.49 m (0.50 does not fit) and 0.62 - 0.11 = 0.51;
    // a straight end 0.60 - 0.04 = 0.56 (0.555 fits, 0.57 does not)
    const double h060 = 0.60, h062 = 0.62;
    EXPECT_EQ(anclaje_comprueba_espesor_cimentacion(1, CORRUGADO, D20, 0.50, &h060), 5);
    EXPECT_EQ(anclaje_comprueba_espesor_cimentacion(1, CORRUGADO, D20, 0.50, &h062), 0);
    EXPECT_EQ(anclaje_comprueba_espesor_cimentacion(0, CORRUGADO, D20, 0.555, &h060), 0);
    EXPECT_EQ(anclaje_comprueba_espesor_cimentacion(0, CORRUGADO, D20, 0.57, &h060), 5);
    EXPECT_EQ(anclaje_comprueba_espesor_cimentacion(1, CORRUGADO, D24, 99., nullptr), 0);
}

TEST_F(Pernos, ParDeBarraYAnclajeIncompatibleNoDaValores)
{
    // a ribbed-bar end on a smooth bar: one assertion each, and nothing computed
    ignora_informes(3);
    EXPECT_EQ(anclaje_longitud_pernos(1, 0.30, 0.02, 0, 0, 0., LISO, D20, 4), 0.);
    EXPECT_EQ(anclaje_traccion_maxima(0, LISO, D20, 0, 0.5), 0.);
    EXPECT_EQ(anclaje_traccion_maxima(0, CORRUGADO, D20, 2, 0.5), 0.);
    EXPECT_EQ(informes("anclaje_perno_compatible_con_anclaje(tipo_perno, tipo_anclaje)"), 3);
}

TEST_F(Pernos, CapacidadDeAdherencia)
{
    // ribbed, bent, d 20 mm, 0.50 m, fck 250: tau = 6.9 25^(2/3) = 58.99 t/m2,
    // x 1.3 = 76.69, C = pi 0.02 0.50 76.69 = 2.409 t
    const double tau = 6.9 * std::pow(25., 2. / 3.);
    EXPECT_NEAR(tau, 58.99, 0.005);
    EXPECT_NEAR(anclaje_traccion_maxima(0, CORRUGADO, D20, 1, 0.50), PI * 0.02 * 0.50 * tau * 1.3, 1e-6);
    EXPECT_NEAR(anclaje_traccion_maxima(0, CORRUGADO, D20, 1, 0.50), 2.409, 0.0005);
    EXPECT_NEAR(anclaje_traccion_maxima(0, CORRUGADO, D20, 0, 0.50), PI * 0.02 * 0.50 * tau, 1e-6);
    // smooth bar: 7.7 sqrt(25) = 38.5 t/m2, x 1.3 for its bend
    EXPECT_NEAR(anclaje_traccion_maxima(0, LISO, D20, 2, 0.50), PI * 0.02 * 0.50 * 38.5 * 1.3, 1e-6);
    // allowable-stress codes divide by 1.5
    for (int n : {3, 6}) {
        norma(n);
        EXPECT_NEAR(anclaje_traccion_maxima(0, CORRUGADO, D20, 1, 0.50), 1.606, 0.0005) << n;
    }
    for (int n : {1, 4, 5}) {
        norma(n);
        EXPECT_NEAR(anclaje_traccion_maxima(0, CORRUGADO, D20, 1, 0.50), 2.409, 0.0005) << n;
    }
}

TEST_F(Pernos, PlanoDeDeformacionDeLaPlaca)
{
    Puntos p = cuatro_pernos();
    double s = 9, c = 9, E1 = 9, E2 = 9;
    // no forces: in equilibrium, plane at rest, no tension
    ASSERT_EQ(anclaje_eje_neutro(0, 0.4, 0.4, CORRUGADO, D20, p.a, 0, 0, 0, 0, &s, &c, &E1, &E2), CIERTO);
    EXPECT_EQ(s, 0.);
    EXPECT_EQ(c, 1.);
    EXPECT_EQ(E1, 0.);
    EXPECT_EQ(E2, 0.);
    for (double t : valores(anclaje_tracciones_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 0, 0, s, c, E1, E2)))
        EXPECT_EQ(t, 0.);

    // N = 30 t, Mx = 9 t.m: the compressed side is +y
    ASSERT_EQ(anclaje_eje_neutro(0, 0.4, 0.4, CORRUGADO, D20, p.a, 30., 9., 0., 0, &s, &c, &E1, &E2), CIERTO);
    EXPECT_EQ(s, 1.);
    EXPECT_EQ(c, 0.);
    EXPECT_NEAR(E2, 1.303e-3, 0.005 * 1.303e-3);
    EXPECT_NEAR(E1, -1.559e-3, 0.005 * 1.559e-3);
    // neutral axis from the compressed edge: E2 over the gradient from y = 0.20 to the bolts at -0.15
    const double xn = E2 / (E2 - E1) * 0.35;
    EXPECT_NEAR(xn, 0.159, 0.001);
    // bolts at -0.15 carry Es e A (elastic: 2.1e6 1.559e-3 = 3274 < 4100 / 1.15 kp/cm2)
    const std::vector<double> t = valores(anclaje_tracciones_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 0, 0, s, c, E1, E2));
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], 0.);
    EXPECT_EQ(t[1], 0.);
    const double traccion = 2.1e6 * -E1 * 2.45 / 1000.;   // t
    EXPECT_NEAR(traccion, 8.02, 0.04);
    EXPECT_NEAR(t[2], traccion, 1e-6);
    EXPECT_NEAR(t[3], traccion, 1e-6);
    // the concrete block: parabola up to E2 < 2 per mil over xn and 0.40 m,
    // mean stress 0.85 fcd (1000 E2 / 2 - 250000 E2^2 / 3), and N = Nc - 2 T
    const double fcd = 0.85 * 2500. / 1.5;   // t/m2
    const double Nc = fcd * (1000. * E2 / 2. - 250000. * E2 * E2 / 3.) * xn * 0.40;
    EXPECT_NEAR(Nc, 46.04, 0.005 * 46.04);
    EXPECT_NEAR(Nc - t[2] - t[3], 30., 0.005 * 30.);

    // the moment's sign comes back in the direction
    ASSERT_EQ(anclaje_eje_neutro(0, 0.4, 0.4, CORRUGADO, D20, p.a, 30., -9., 0., 0, &s, &c, &E1, &E2), CIERTO);
    EXPECT_EQ(s, -1.);
    EXPECT_EQ(c, 0.);
    ASSERT_EQ(anclaje_eje_neutro(0, 0.4, 0.4, CORRUGADO, D20, p.a, 30., 0., -9., 0, &s, &c, &E1, &E2), CIERTO);
    EXPECT_EQ(s, 0.);
    EXPECT_EQ(c, -1.);
    // far beyond the plate's capacity: no equilibrium, outputs untouched
    s = 7;
    EXPECT_EQ(anclaje_eje_neutro(0, 0.4, 0.4, CORRUGADO, D20, p.a, 0., 40., 0., 0, &s, &c, &E1, &E2), FALSO);
    EXPECT_EQ(s, 7.);
}

TEST(DeformacionEnUnPunto, LinealEntreLosLimites)
{
    // c from -0.15 (E1 = -0.002) to 0.20 (E2 = 0.001)
    EXPECT_NEAR(anclaje_deformacion_perno(0.20, -0.15, 1., 0., -0.002, 0.001, 0.3, -0.15), -0.002, 1e-15);
    EXPECT_NEAR(anclaje_deformacion_perno(0.20, -0.15, 1., 0., -0.002, 0.001, 0.0, 0.025), -0.002 + 0.003 * 0.5, 1e-15);
    EXPECT_NEAR(anclaje_deformacion_perno(0.20, -0.15, 0., 1., -0.002, 0.001, 0.15, 0.0), -0.002 + 0.003 * 0.3 / 0.35,
                1e-15);
    // equal limits within 0.000001: the same strain everywhere
    EXPECT_EQ(anclaje_deformacion_perno(0.20, -0.15, 1., 0., 0.0005, 0.0005005, 0.1, 0.1), 0.0005);
    Puntos p = cuatro_pernos();
    const double r = std::sqrt(0.5);
    EXPECT_NEAR(anclaje_coord_local_minima(p.a, r, r), -0.3 * r, 1e-15);
}

TEST(CortantesDePernos, TorsorRepartidoPorLaInerciaPolar)
{
    // Qx 2 t and T 1 t.m on four bolts: Ip = 4 (0.15^2 + 0.15^2) = 0.18 m2,
    // qx = 0.5 - y / 0.18, qy = x / 0.18
    Puntos p = cuatro_pernos();
    array_t *qx = nullptr, *qy = nullptr, *q = nullptr;
    anclaje_cortantes_pernos(p.a, 2., 0., 1., &qx, &qy, &q);
    const std::vector<double> vx = valores(qx), vy = valores(qy), v = valores(q);
    const double t = 0.15 / 0.18;   // 0.833
    const double ex[4] = {0.5 - t, 0.5 - t, 0.5 + t, 0.5 + t}, ey[4] = {t, -t, -t, t};
    ASSERT_EQ(v.size(), 4u);
    for (int i = 0; i < 4; i++) {
        EXPECT_NEAR(vx[i], ex[i], 1e-12) << i;
        EXPECT_NEAR(vy[i], ey[i], 1e-12) << i;
        EXPECT_NEAR(v[i], std::hypot(ex[i], ey[i]), 1e-12) << i;
    }
    // outputs not asked are not made
    array_t *solo = nullptr;
    anclaje_cortantes_pernos(p.a, 0., 4., 0., nullptr, &solo, nullptr);
    for (double x : valores(solo)) EXPECT_NEAR(x, 1., 1e-15);
}

TEST_F(Pernos, ComprobacionDeLosPernosDeUnaCombinacion)
{
    Puntos p = cuatro_pernos();
    // 8.02 t per bolt against 2.409 t (0.50 m): ratio 3.33
    EXPECT_EQ(anclaje_comprueba_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 1, 0.50, 0, 30., 9., 0., 0., 0., 0.), 3);
    // 1.30 m: 6.263 t, ratio 1.28
    EXPECT_EQ(anclaje_comprueba_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 1, 1.30, 0, 30., 9., 0., 0., 0., 0.), 4);
    // compression alone: no bolt in tension
    EXPECT_EQ(anclaje_comprueba_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 1, 0.50, 0, 30., 0., 0., 0., 0., 0.), 0);
    // shear alone fails the bolts when q / 0.7 exceeds the capacity:
    // Qx 4 t: 1 t a bolt, 1 / 0.7 = 1.43 < 2.409; Qx 8 t: 2.86 > 2.409
    EXPECT_EQ(anclaje_comprueba_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 1, 0.50, 0, 1., 0., 0., 4., 0., 0.), 0);
    EXPECT_EQ(anclaje_comprueba_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 1, 0.50, 0, 1., 0., 0., 8., 0., 0.), 4);
    // N = 0: about 5.8 t.m at most; 8 t.m holds when halved, 40 t.m does not
    EXPECT_EQ(anclaje_comprueba_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 1, 0.50, 0, 0., 8., 0., 0., 0., 0.), 2);
    EXPECT_EQ(anclaje_comprueba_pernos(0.4, 0.4, p.a, CORRUGADO, D20, 1, 0.50, 0, 0., 40., 0., 0., 0., 0.), 1);
}

}  // namespace
