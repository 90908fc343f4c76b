// Tests of the nearest column or shear wall: distances, ties, the kinds
// allowed, the floor tested and nothing found.
#include "opesfpil.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "piezas.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkspy.h"
#include "velkstr.h"
#include "obranom.h"
#include "obrapath.h"
#include "obtramo.h"
#include "prueba_informes.h"

namespace {

class Opesfpil : public PruebaObra {
protected:
    // Groups of one floor each (floors 1 to 4).
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (int i = 0; i < 4; i++) prueba_grupo_de_plantas(&o, 1);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    void pilar(double x, double y, uint16_t gpi = 0, uint16_t gpf = 4)
    {
        prueba_pilar_en_grupos(&o, ("P" + std::to_string(o.numPilares + 1)).c_str(), gpi, gpf, x, y);
    }
    struct Hallado {
        BOOL hallado, esPilar;
        uint16_t indice, segmento;
        double distancia, x, y;
    };
    Hallado busca(int16_t planta, double x, double y, BOOL soloPilares = FALSO, BOOL soloPantallas = FALSO)
    {
        Hallado h{};
        h.hallado = opesfpil_elemento_cercano(&o, planta, x, y, soloPilares, soloPantallas, &h.esPilar, &h.indice,
                                              &h.segmento, &h.distancia, &h.x, &h.y);
        return h;
    }
    obra_t o{};
};

TEST_F(Opesfpil, ElMasCercanoYLosEmpatesQuedanParaElPrimero)
{
    pilar(0.0, 0.0);
    pilar(2.0, 0.0);
    pilar(8.0, 0.0);
    prueba_pantalla_recta(&o, "M1", 10.0, 12.0, 0.0, 0, 4);   // from (10, 0) to (12, 0) about (0, 0)
    const struct {
        double x, y;
        bool esPilar;
        uint16_t indice;
        double distancia;
    } casos[] = {
        {0.5, 0.0, true, 0, 0.5},
        {1.0, 0.0, true, 0, 1.0},    // between the first two: the first
        {9.0, 0.0, true, 2, 1.0},    // a column and a wall as far: the column
        {11.0, 3.0, false, 0, 3.0},  // over the wall
        {13.0, 0.0, false, 0, 1.0},  // beyond its end
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const Hallado h = busca(2, c.x, c.y);
        ASSERT_TRUE(h.hallado);
        EXPECT_EQ(h.esPilar != FALSO, c.esPilar);
        EXPECT_EQ(h.indice, c.indice);
        EXPECT_NEAR(h.distancia, c.distancia, 1e-9);
    }
    const Hallado p = busca(2, 1.9, 0.0);
    EXPECT_DOUBLE_EQ(p.x, 2.0);   // the column's plan point
    const Hallado w = busca(2, 11.0, 3.0);
    EXPECT_EQ(w.segmento, 0);
}

TEST_F(Opesfpil, SoloLosTiposPedidosYLasPlantasDondeEstan)
{
    pilar(0.0, 0.0, 0, 2);   // floors 1 and 2
    prueba_pantalla_recta(&o, "M1", 3.0, 5.0, 0.0, 2, 4);   // floors 3 and 4
    EXPECT_EQ(busca(1, 2.9, 0.0).esPilar, CIERTO);
    EXPECT_EQ(busca(1, 2.9, 0.0, FALSO, CIERTO).hallado, FALSO);   // no wall at floor 1
    EXPECT_EQ(busca(3, 0.0, 0.0).esPilar, FALSO);                   // no column at floor 3
    EXPECT_EQ(busca(2, 0.0, 0.0, FALSO, CIERTO).esPilar, FALSO);    // the wall starts at floor 2
    const Hallado h = busca(-1, 0.0, 0.0, CIERTO, FALSO);           // each at its first floor
    EXPECT_TRUE(h.hallado && h.esPilar);
}

TEST_F(Opesfpil, NadaHalladoDejaElIndiceVacio)
{
    Hallado h = busca(1, 1.0, 1.0);
    EXPECT_FALSE(h.hallado);
    EXPECT_EQ(h.indice, USHRT_MAX);
    EXPECT_EQ(h.distancia, 0.0);
    pilar(0.0, 0.0, 0, 1);
    h = busca(3, 0.0, 0.0);
    EXPECT_FALSE(h.hallado);
    BOOL es = CIERTO;
    uint16_t i = 0;
    EXPECT_FALSE(opesfpil_elemento_cercano(&o, 3, 0.0, 0.0, FALSO, FALSO, &es, &i, NULL, NULL, NULL, NULL));
}

/* ---------------------------------------------------------------- displacements */

// A column from the foundation to floor 2 (one span a floor, none below)
// and a second one after it, whose block the file must also hold; the
// job's displacement file written byte by byte.
class Desplazamientos : public Opesfpil {
protected:
    void SetUp() override
    {
        Opesfpil::SetUp();
        unidad.pon("VELKTEST", "1");
        std::filesystem::create_directories(unidad.en("OBRAS"));
        o.nombre = cad_duplica("\\OBRAS\\PIL.Q8E");
        if (o.titulo_1 == NULL) o.titulo_1 = cad_duplica("Prueba");
        char *t = opath_fichero_obra_tmp(o.nombre, ".DPP");
        dpp_ = t;
        cad_libera(t);

        pilar(0.0, 0.0, 0, 2);
        pilar(5.0, 0.0, 0, 4);
        o.calculada = CIERTO;
    }
    void TearDown() override
    {
        o.calculada = FALSO;
        Opesfpil::TearDown();
    }
    static std::string ruta_local(std::string r)
    {
        for (char &c : r)
            if (c == '\\') c = '/';
        while (!r.empty() && r[0] == '/') r.erase(0, 1);
        return r;
    }
    // version, then the doubles given
    void escribe(uint16_t version, const std::vector<double> &valores)
    {
        std::string b;
        b.push_back((char)(version & 0xFF));
        b.push_back((char)(version >> 8));
        for (double v : valores) b.append(reinterpret_cast<const char *>(&v), 8);
        UnidadPrueba::escribe(unidad.en(ruta_local(dpp_)), b);
    }
    std::string lista()
    {
        const std::string ruta = "\\OBRAS\\LISTADO.TXT";
        std::filesystem::remove(unidad.en("OBRAS/LISTADO.TXT"));
        mensajes_ = prueba_mensajes_test(unidad, [&] { escrito_ = opesfpil_escribe_desplazamientos(&o, 0, ruta.c_str()); });
        return std::filesystem::exists(unidad.en("OBRAS/LISTADO.TXT")) ? UnidadPrueba::lee(unidad.en("OBRAS/LISTADO.TXT"))
                                                                       : std::string();
    }
    std::string dpp_, mensajes_;
    BOOL escrito_ = FALSO;
};

// Three levels of the first column (0, 3 and 6 m), each three values,
// listed with 8 decimals beside the foundation's and the floors' names;
// the second column's block follows in the file.
TEST_F(Desplazamientos, LosValoresDelPilarConSusPlantas)
{
    std::vector<double> v;
    for (int k = 0; k < 9; k++) v.push_back(0.001 * (k + 1) + 0.000000011);
    for (int k = 0; k < 15; k++) v.push_back(9.0);   // the second column: 5 levels
    escribe(0, v);
    const std::string l = lista();
    EXPECT_TRUE(escrito_) << mensajes_;
    for (int k = 0; k < 9; k++) {
        char t[32];
        snprintf(t, sizeof t, "%.8f", v[(size_t)k]);
        EXPECT_NE(l.find(t), std::string::npos) << t << "\n" << l;
    }
    EXPECT_EQ(l.find("9.00000000"), std::string::npos);
    // the levels of the spans' ends as the job gives them, the lowest on
    // row 3; the names of the foundation and floors 1 and 2 on rows 3 to 1
    const pilar_t *p = &o.pilar[0];
    double inf0 = 0, inf1 = 0, sup1 = 0, x = 0;
    obtramo_cotas(&o, p, 0, &inf0, &x, &x, &x);
    obtramo_cotas(&o, p, 1, &inf1, &x, &x, &sup1);
    auto celda = [](int fila, int col, const std::string &t) {
        return "T\r\nI\r\n" + std::to_string(fila) + "\r\n" + std::to_string(col) + "\r\n0\r\n" + t + "\r\n";
    };
    auto num = [](int fila, int col, double v) {
        char t[32];
        snprintf(t, sizeof t, "%.2f", v);
        return "N\r\nD\r\n" + std::to_string(fila) + "\r\n" + std::to_string(col) + "\r\n0\r\n" + t + "\r\n";
    };
    EXPECT_NE(l.find(num(3, 1, inf0)), std::string::npos) << l;
    EXPECT_NE(l.find(num(2, 1, inf1)), std::string::npos);
    EXPECT_NE(l.find(num(1, 1, sup1)), std::string::npos);
    char *cim = obra_nombre_cimentacion(&o);
    char *p1 = obra_nombre_planta(&o, 1), *p2 = obra_nombre_planta(&o, 2);
    EXPECT_NE(l.find(celda(3, 0, cim)), std::string::npos) << cim;
    EXPECT_NE(l.find(celda(2, 0, p1)), std::string::npos) << p1;
    EXPECT_NE(l.find(celda(1, 0, p2)), std::string::npos) << p2;
    cad_libera(cim);
    cad_libera(p1);
    cad_libera(p2);
}

// Another version, or a file without the second column's block: refused
// with the message naming the file, nothing listed.
TEST_F(Desplazamientos, UnFicheroDeOtraVersionOCortoNoSeLista)
{
    for (auto [version, n] : {std::pair<uint16_t, int>{1, 24}, {0, 23}, {0, 0}}) {
        SCOPED_TRACE(n);
        escribe(version, std::vector<double>((size_t)n, 0.5));
        const std::string l = lista();
        EXPECT_FALSE(escrito_);
        EXPECT_EQ(l, "");
        EXPECT_NE(mensajes_.find("PIL.DPP"), std::string::npos) << mensajes_;
    }
}

}  // namespace
