// Tests of the envelope sheets of beam alignments, drawn on a recording
// device: the rounded steps of the value axes, the texts of a sheet (titles,
// diagram titles, units, tick values printed negative above the moment
// zero line, support names), the minimum range of an all-zero diagram, a
// sheet too low for its diagrams and shares that add up to nothing.
#include "dienv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "aliviga.h"
#include "alivigas.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "dibelpla.h"
#include "planta.h"
#include "genusfon.h"
#include "planunip.h"
#include "progvar.h"
#include "prueba_dispositivo.h"
#include "prueba_envolventes.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "selport.h"
#include "servplan.h"
#include "textuni.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

TEST(EnvolventesHoja, PasosRedondeados)
{
    struct caso {
        double paso, redondo;
    };
    for (caso c : {caso{0.003, 0.01}, {0.03, 0.05}, {0.07, 0.1}, {0.3, 0.5}, {0.7, 1}, {1.5, 2}, {3, 5}, {7, 10},
                   {42, 50}, {99, 100}, {230, 300}})
        EXPECT_DOUBLE_EQ(dienv_redondea_paso(c.paso), c.redondo) << c.paso;
}

// The beam of the envelope view's tests: (0, 0) to (5, 0), one bar between
// two support pieces of 0.25 m; its moment hogging 10 over the supports and
// sagging 10 at mid-span, its shear 5 down to -5, no torsion.
class HojaEnvolventes : public PruebaEnvolventes {
protected:
    void SetUp() override
    {
        PruebaEnvolventes::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        progEje = PUNIDIR;
        tu_carga(TU_NOMBRE_UNI, 0);   // the diagram titles
        prueba_instala_fuentes(unidad.actual());
        sp_registra_servicios(nullptr);
        alvi_ = prueba_viga_con_envolventes();
        s_ = d_.abre(SALIDA_HDC);
        elementos_ = dibelpla_crea_elementos(s_, PLANO_ENVOL_VIGAS, nullptr, 50);
        o_ = plano(180, 1, 1, 1, 40, 40);
    }
    void TearDown() override
    {
        arr_DestruirPunteros(elementos_, mem_free);
        vplan_cierra_salida(s_);
        gen_Termina();   // the glyph files are on this test's drive
        alvi_libera(alvi_);
        tu_cierra();
        progEje = 0;
        msg_selecciona_catalogo(NULL, 1);
        Internacional.sistema_unidades = sistema_;
        PruebaEnvolventes::TearDown();
    }
    std::vector<std::string> textos() const
    {
        std::vector<std::string> r;
        for (const std::string &l : d_.llamadas)
            if (l.rfind("texto '", 0) == 0) r.push_back(l.substr(7, l.find('\'', 7) - 7));
        return r;
    }
    int lineas() const
    {
        return (int)std::count_if(d_.llamadas.begin(), d_.llamadas.end(),
                                  [](const std::string &l) { return l.rfind("linea ", 0) == 0; });
    }
    static bool tiene(const std::vector<std::string> &v, const std::string &t)
    {
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    int32_t sistema_ = 1;
    aliviga_t *alvi_ = NULL;
    DispositivoPrueba d_;
    vplan_salida_t *s_ = nullptr;
    array_t *elementos_ = nullptr;
    static pl_envol_vigas_t plano(uint16_t alto, int16_t m, int16_t q, int16_t t, uint8_t pm, uint8_t pq)
    {
        pl_envol_vigas_t p{};
        p.divEscala = 50;
        p.tamanyoVertical = alto;
        p.dibujarMomentos = m, p.dibujarCortantes = q, p.dibujarTorsores = t;
        p.porcentajeMomentos = pm, p.porcentajeCortantes = pq;
        return p;
    }
    pl_envol_vigas_t o_{};
};

TEST_F(HojaEnvolventes, TextosDeLaHoja)
{
    const int ancho = dienv_dibuja_aliviga(alvi_, 3, elementos_, &o_, NULL);
    EXPECT_GE(ancho, 110) << "5.5 m at 1:50 and the axes' offset";
    const std::vector<std::string> t = textos();
    EXPECT_TRUE(tiene(t, "CASA")) << "the job's title upper-cased";
    for (const char *s : {"Momentos", "Cortantes", "Torsiones", "TM*M", "TM"}) EXPECT_TRUE(tiene(t, s)) << s;
    // the moment values above the zero line (hogging) print negative
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string &s) { return s.size() > 1 && s[0] == '-'; }));
    // the extremes: hogging 10 over the supports, sagging 10 at mid-span
    EXPECT_TRUE(tiene(t, "-10")) << "hogging printed negative";
    EXPECT_TRUE(tiene(t, "10"));
    EXPECT_TRUE(tiene(t, "5"));
    EXPECT_TRUE(tiene(t, "-5"));
    EXPECT_GT(lineas(), 50);
}

TEST_F(HojaEnvolventes, SinAlturaSoloLosTitulos)
{
    struct caso {
        const char *nombre;
        pl_envol_vigas_t o;
    };
    // 30 mm less 16 of margins and two gaps of 10; moments and shears drawn
    // with no share; only torsion drawn while the other two take it all
    for (caso c : {caso{"low sheet", plano(30, 1, 1, 1, 40, 40)}, caso{"no shares", plano(180, 1, 1, 0, 0, 0)},
                   caso{"torsion with nothing left", plano(180, 0, 0, 1, 50, 50)}}) {
        SCOPED_TRACE(c.nombre);
        d_.olvida();
        int ancho = 0;
        const std::vector<std::string> avisos =
            prueba_informes([&] { ancho = dienv_dibuja_aliviga(alvi_, 3, elementos_, &c.o, NULL); });
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_NE(avisos[0].find("no deja altura"), std::string::npos) << avisos[0];
        EXPECT_GE(ancho, 110);
        const std::vector<std::string> t = textos();
        EXPECT_EQ(t.size(), 2u) << d_.todas();
        EXPECT_EQ(lineas(), 0);
    }
}

// The heights of the diagrams drawn, as their value axes show them (mm of
// paper): the sheet's height less 16 of margins and 10 between diagrams,
// shared by the percentages of the diagrams drawn; torsion alone takes the
// whole of it, the others' shares not summed.
TEST_F(HojaEnvolventes, AlturasDeLosDiagramas)
{
    struct caso {
        const char *nombre;
        pl_envol_vigas_t o;
        std::vector<double> ejes;   // mm, moments then shears then torsion
    } casos[] = {
        {"the three at 45, 35, 20", plano(180, 1, 1, 1, 45, 35), {65, 50, 29}},   // H 144
        {"moments and torsion", plano(180, 1, 0, 1, 45, 35), {107, 47}},          // H 154, shares of 65
        {"torsion alone", plano(180, 0, 0, 1, 45, 35), {164}},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        d_.olvida();
        ASSERT_GT(dienv_dibuja_aliviga(alvi_, 3, elementos_, &c.o, NULL), 0);
        // the vertical lines at the axes' abscissa (the leftmost lines)
        std::vector<std::array<double, 4>> v;
        double x = 1e300;
        for (const std::string &l : d_.llamadas) {
            std::array<double, 4> q{};
            if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &q[0], &q[1], &q[2], &q[3]) != 4) continue;
            if (std::fabs(q[0] - q[2]) > 1e-9) continue;
            v.push_back(q);
            x = std::min(x, q[0]);
        }
        std::vector<double> largos;
        for (const auto &q : v)
            if (std::fabs(q[0] - x) < 1e-9) largos.push_back(std::round(std::fabs(q[3] - q[1]) * 1e6) / 1e3);
        for (double e : c.ejes)
            EXPECT_NE(std::find(largos.begin(), largos.end(), e), largos.end()) << "an axis of " << e << " mm";
        double alto = 0;
        for (double l : largos) alto = std::max(alto, l);
        EXPECT_EQ(alto, *std::max_element(c.ejes.begin(), c.ejes.end())) << "no taller axis";
    }
}

// A beam between two columns with a support piece at each end: each column
// named once, at the middle of its piece, with two marks of 3 mm, in each
// of the three diagrams; the floor's name and the alignment number in the
// second title.
TEST_F(HojaEnvolventes, ApoyosConTramoDeApoyo)
{
    planta_uni_t *pl = planta();   // named "G"
    bigpilar_t *p1 = pilar_de_obra(-0.125, 0.0, 0.25), *p2 = pilar_de_obra(5.125, 0.0, 0.25);
    viga(VPLANA, 0.3, {p1, p2});
    ASSERT_GT(dienv_dibuja_aliviga(alvi_, 3, elementos_, &o_, pl), 0);
    ASSERT_EQ(dienv_num_rotulos(), 2);
    const char *n1 = bp_nombre(p1), *n2 = bp_nombre(p2);
    ASSERT_TRUE(n1 != nullptr && n2 != nullptr && std::string(n1) != n2);
    const struct {
        float x1, x2;
        std::string ref;
    } esperado[2] = {{-0.25f, 0.0f, n1}, {5.0f, 5.25f, n2}};
    for (int k = 0; k < 2; k++) {
        EXPECT_FLOAT_EQ(dienv_rotulo(k)->x1, esperado[k].x1) << k;
        EXPECT_FLOAT_EQ(dienv_rotulo(k)->x2, esperado[k].x2) << k;
        EXPECT_EQ(dienv_rotulo(k)->ref, esperado[k].ref) << k;
    }
    const std::vector<std::string> t = textos();
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string(n1)), 3);
    EXPECT_EQ(std::count(t.begin(), t.end(), std::string(n2)), 3);
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const std::string &x) { return x.rfind("G ", 0) == 0 &&
                                                                                 x.find("3") != std::string::npos; }))
        << "the floor and the alignment number";
    int marcas = 0;
    for (const std::string &l : d_.llamadas) {
        double a, b, c, d;
        if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &a, &b, &c, &d) == 4)
            marcas += std::fabs(a - c) < 1e-9 && std::fabs(std::fabs(d - b) - 0.003) < 1e-7;
    }
    EXPECT_EQ(marcas, 12) << "two marks a support and diagram";
}

// The same beam in two bars with a trimmer mark between them, where a
// crossing beam meets it at the support "B1": that support named at a point
// between the columns, with one mark of 1.75 mm in each diagram.
TEST_F(HojaEnvolventes, ApoyoIntermedioEnUnaBarra)
{
    alvi_libera(alvi_);
    alvi_ = prueba_viga_con_envolventes(CIERTO);
    planta_uni_t *pl = planta();
    bigpilar_t *p1 = pilar_de_obra(-0.125, 0.0, 0.25), *p2 = pilar_de_obra(5.125, 0.0, 0.25);
    apoyo_t *b = apoyo(APO_VIGA, 2.5, 0.0);
    viga(VPLANA, 0.3, {p1, b, p2});
    viga(VPLANA, 0.3, {apoyo(APO_VIGA, 2.5, -2.0), b, apoyo(APO_VIGA, 2.5, 2.0)});   // the crossing beam
    ASSERT_TRUE(ap_asigna_referencia("B1", b));
    ASSERT_GT(dienv_dibuja_aliviga(alvi_, 1, elementos_, &o_, pl), 0);
    ASSERT_EQ(dienv_num_rotulos(), 3);
    EXPECT_EQ(std::string(dienv_rotulo(0)->ref), bp_nombre(p1));
    EXPECT_EQ(std::string(dienv_rotulo(1)->ref), "B1");
    EXPECT_FLOAT_EQ(dienv_rotulo(1)->x1, 2.5f);
    EXPECT_FLOAT_EQ(dienv_rotulo(1)->x2, 2.5f);
    EXPECT_EQ(std::string(dienv_rotulo(2)->ref), bp_nombre(p2));
    int marcas = 0;
    for (const std::string &l : d_.llamadas) {
        double x1, y1, x2, y2;
        if (sscanf(l.c_str(), "linea %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4)
            marcas += std::fabs(x1 - x2) < 1e-9 && std::fabs(std::fabs(y2 - y1) - 0.00175) < 1e-7;
    }
    EXPECT_EQ(marcas, 3) << "one mark in each diagram";
}

TEST_F(HojaEnvolventes, SinDatosCalculadosNoHayHoja)
{
    aliviga_t *a = alvi_crea(CIERTO);
    alvi_anyade_posicion(1, a, CIERTO);
    EXPECT_EQ(dienv_dibuja_aliviga(a, 1, elementos_, &o_, NULL), 0);
    EXPECT_TRUE(textos().empty());
    alvi_libera(a);
}

}  // namespace
