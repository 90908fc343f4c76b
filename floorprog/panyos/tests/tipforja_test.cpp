// Tests of the one-way floor type dialog's rules: the values each item
// takes, the consistency of weights and rib widths, the sorted joist table,
// the refusal of weights below the geometry's and the file written whole.
#include "tipforja.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dpa.h"
#include "prueba_informes.h"
#include "prueba_panyos_obra.h"
#include "tipoforj.h"
#include "velkdir.h"

namespace {

class TipoForjado : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        tipforja_inicia(&t);
        t.alto = 30;
        t.capa = 5;
        t.ancho = 12;
        t.entre = 70;
    }
    static std::string contenido(const char *ruta)
    {
        char real[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, real, sizeof real);
        std::ifstream f(real, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    tipforja_t t;
};

TEST_F(TipoForjado, CadaElementoTomaSusValores)
{
    tipforja_pon_ancho(&t, 3);   // below 5: ignored
    EXPECT_EQ(t.ancho, 12);
    tipforja_pon_ancho(&t, 45);   // above 40: ignored
    EXPECT_EQ(t.ancho, 12);
    t.entre = 10;
    tipforja_pon_ancho(&t, 12);
    EXPECT_EQ(t.entre, 12);   // the spacing follows the joist

    t.entre = 70;
    tipforja_pon_mins(&t, 0, 4);
    EXPECT_EQ(t.mins[0], 6);
    EXPECT_EQ(t.mins[1], 12);
    EXPECT_EQ(t.mins[2], 18);

    tipforja_pon_alto(&t, 4);
    EXPECT_EQ(t.alto, 30);
    t.capa = 25;
    tipforja_pon_alto(&t, 20);
    EXPECT_EQ(t.capa, 20);   // the topping follows the depth
    tipforja_pon_volumen(&t, 0.08341);
    EXPECT_DOUBLE_EQ(t.volumen, 0.084);
    tipforja_pon_volumen(&t, 5);
    EXPECT_DOUBLE_EQ(t.volumen, 0.2);   // at most the depth
    const double peso = t.pps[0];
    tipforja_pon_pps(&t, 0, 29.43, CIERTO);   // kN/m2 in the second system: 3 t/m2
    EXPECT_EQ(t.pps[0], peso);                // above 2.5 t/m2: ignored
    tipforja_pon_pps(&t, 0, 19.62, CIERTO);
    EXPECT_NEAR(t.pps[0], 2.0, 1e-9);
}

TEST_F(TipoForjado, LosPesosNoBajanDeLosDeLaGeometria)
{
    tipforja_pon_mins(&t, 0, 12);
    for (double &p : t.pps) p = 0.1;
    tipforja_consistencia(&t);
    double w[3];
    tipforja_pesos_minimos(&t, w);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(t.pps[k], w[k], 0.0005) << k;
    EXPECT_GE(t.volumen, w[0] / 2.5);
    EXPECT_TRUE(tipforja_prepara_grabacion(&t));
    t.pps[1] = w[1] - 0.01;   // lowered by hand in the file
    EXPECT_FALSE(tipforja_prepara_grabacion(&t));
}

TEST_F(TipoForjado, LaTablaDeViguetasSeMantieneOrdenada)
{
    ASSERT_TRUE(tipforja_anyade(&t));
    ASSERT_TRUE(tipforja_pon_momento(&t, 0, 1, 2000));
    ASSERT_TRUE(tipforja_anyade(&t));
    EXPECT_FALSE(tipforja_pon_momento(&t, 1, 1, 4));   // below 5
    ASSERT_TRUE(tipforja_pon_momento(&t, 1, 1, 1000));
    EXPECT_EQ(t.viguetas[1].momento[1], 2000);
    EXPECT_EQ(t.viguetas[1].momento[2], 3000);
    EXPECT_TRUE(t.cambiado);
    t.linea = 1;
    tipforja_ordena(&t);
    EXPECT_EQ(t.linea, 0);   // the current line follows it
    EXPECT_EQ(t.viguetas[0].momento[0], 1000);
    EXPECT_EQ(t.viguetas[1].momento[0], 2000);
    // A line without single capacity goes after all others.
    ASSERT_TRUE(tipforja_anyade(&t));
    t.linea = 2;
    tipforja_ordena(&t);
    EXPECT_EQ(t.linea, 2);
    t.linea = 0;
    tipforja_borra(&t);
    EXPECT_EQ(t.NumViguetas, 2);
    EXPECT_EQ(t.viguetas[0].momento[0], 2000);
    tipforja_pon_mins(&t, 0, 12);
    tipforja_consistencia(&t);
    EXPECT_TRUE(tipforja_prepara_grabacion(&t));
    EXPECT_EQ(t.NumViguetas, 1);   // the empty last line is not written
}

// The file written reads back with the floor-type reader, and a shorter type
// written over a longer leaves nothing of the old one.
TEST_F(TipoForjado, ElFicheroSeEscribeEnteroYSeLeeIgual)
{
    tipforja_pon_mins(&t, 0, 12);
    strcpy(t.titulo, "Forjado de prueba");
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(tipforja_anyade(&t));
        snprintf(t.viguetas[i].nombre, sizeof t.viguetas[i].nombre, "V%d", i + 1);
        ASSERT_TRUE(tipforja_pon_momento(&t, i, 1, 1000 * (i + 1)));
    }
    tipforja_consistencia(&t);
    ASSERT_TRUE(tipforja_prepara_grabacion(&t));
    char *ruta = dpa_nombre_fichero_tfo("T3", FALSO);
    ASSERT_TRUE(tipforja_graba(&t, ruta));

    double ancho = 0, entre = 0, alto = 0;
    float mins[3], pps[3];
    int capa = 0;
    ASSERT_TRUE(tfo_lee_forjado("T3", &ancho, &entre, &alto, mins, pps, &capa, NULL, NULL, NULL, FALSO, FALSO));
    EXPECT_DOUBLE_EQ(ancho, 0.12);
    EXPECT_DOUBLE_EQ(entre, 0.70);
    EXPECT_DOUBLE_EQ(alto, 0.30);
    EXPECT_NEAR(pps[0], t.pps[0], 1e-6);
    ASSERT_TRUE(tfo_lee_tabla_viguetas("T3"));
    EXPECT_EQ(tfo_num_viguetas(), 3);
    tfo_cierra();

    const std::string largo = contenido(ruta);
    t.NumViguetas = 1;
    ASSERT_TRUE(tipforja_graba(&t, ruta));
    const std::string corto = contenido(ruta);
    EXPECT_LT(corto.size(), largo.size());
    EXPECT_EQ(corto.find("V2"), std::string::npos);
    EXPECT_EQ(corto.rfind("\r\n"), corto.size() - 2);

    tipforja_t leido;
    tipforja_inicia(&leido);
    char real[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, real, sizeof real);
    FILE *f = fopen(real, "rb");
    ASSERT_NE(f, nullptr);
    tipforja_lee(f, &leido);
    fclose(f);
    EXPECT_STREQ(leido.titulo, "Forjado de prueba");
    EXPECT_EQ(leido.NumViguetas, 1);
    EXPECT_EQ(leido.viguetas[0].momento[2], 3000);
    EXPECT_EQ(leido.mins[1], t.mins[1]);
    EXPECT_NEAR(leido.volumen, t.volumen, 1e-6);
    cad_libera(ruta);
}

// A size beyond 100000 cm stops the read there, as a value that cannot be
// read does: the values before it are kept, the rest untouched, and the
// type is prepared for saving without overflowing.  The last case is the
// fuzzer's file (datos/tipforja_ancho_enorme.tfo): a joist width of
// 966666660 cm that overflowed when the type was prepared.
TEST_F(TipoForjado, MedidaEnormeParaLaLectura)
{
    char real[VELK_MAX_PATH];
    vdir_ruta_sistema("\\usr\\VELK\\ENORME.TFO", real, sizeof real);
    std::ifstream fz(std::filesystem::path(prueba_rutas::fuentes()) / "floorprog/panyos/tests/datos" / "tipforja_ancho_enorme.tfo",
                     std::ios::binary);
    std::stringstream bytes_fz;
    bytes_fz << fz.rdbuf();
    ASSERT_FALSE(bytes_fz.str().empty());
    struct caso {
        std::string bytes;
        int ancho, entre, mins0;   // as read; -1: left as it was
    } casos[] = {
        {"@3\r\nENORME\r\n0.1\r\n1\r\n12\r\n70\r\n8\r\n1e300\r\n30\r\n", 12, 70, 8},
        {"@3\r\nENORME\r\n0.1\r\n1\r\n12\r\n70\r\n8\r\n-3e9\r\n30\r\n", 12, 70, 8},
        {"@3\r\nENORME\r\n0.1\r\n1\r\n100001\r\n70\r\n", -1, -1, -1},
        {bytes_fz.str(), -1, -1, -1},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.bytes);
        {
            std::ofstream o(real, std::ios::binary);
            o << c.bytes;
        }
        tipforja_t leido;
        tipforja_inicia(&leido);
        const tipforja_t antes = leido;
        FILE *f = fopen(real, "rb");
        ASSERT_NE(f, nullptr);
        tipforja_lee(f, &leido);
        fclose(f);
        EXPECT_EQ(leido.ancho, c.ancho < 0 ? antes.ancho : c.ancho);
        EXPECT_EQ(leido.entre, c.entre < 0 ? antes.entre : c.entre);
        EXPECT_EQ(leido.mins[0], c.mins0 < 0 ? antes.mins[0] : c.mins0);
        EXPECT_EQ(leido.mins[1], antes.mins[1]);
        (void)tipforja_prepara_grabacion(&leido);
        EXPECT_LE(leido.mins[2], 99);
    }
}

TEST_F(TipoForjado, UnFicheroQueNoSePuedeEscribirSeAvisaYFalla)
{
    std::vector<std::string> cajas =
        prueba_informes([&] { EXPECT_FALSE(tipforja_graba(&t, "\\NOEXISTE\\NADA\\T4.TFO")); });
    EXPECT_FALSE(cajas.empty());
}

}   // namespace
