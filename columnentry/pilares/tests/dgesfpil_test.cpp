// Tests of the column forces dialog's settings file: defaults without it,
// written and read back, and damaged lines taking their component's
// defaults with one warning.
#include "dgesfpil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "velkconf.h"

namespace {

class Dgesfpil : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        unidad.pon("VELKTEST", "1");
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
        internacional_ = Internacional;
        Internacional.idioma = 1;   // the catalogs the build compiled
    }
    void TearDown() override
    {
        Internacional = internacional_;
        PruebaCajas::TearDown();
    }
    decltype(Internacional) internacional_;
    std::string lee(const std::function<void()> &f) { return prueba_mensajes_test(unidad, f); }
    struct Opcion {
        bool visible;
        int color;
        double escala;
        bool operator==(const Opcion &o) const { return visible == o.visible && color == o.color && escala == o.escala; }
    };
    static std::vector<Opcion> opciones()
    {
        std::vector<Opcion> v;
        for (int k = 0; k < DGESFPIL_COMPONENTES; k++) {
            BOOL vis = FALSO;
            uint8_t c = 0;
            double e = 0;
            dgesfpil_opcion(k, &vis, &c, &e);
            v.push_back({vis != FALSO, c, e});
        }
        return v;
    }
    static std::vector<Opcion> defecto()
    {
        std::vector<Opcion> v;
        for (int k = 0; k < DGESFPIL_COMPONENTES; k++) v.push_back({false, k + 1, 1.0});
        return v;
    }
    std::string fichero() { return unidad.en("usr/VELK/BRALDEN/DGESFPIL.TXT"); }
};

TEST_F(Dgesfpil, SinFicheroLosValoresPorDefectoYAlGrabarseCrea)
{
    dgesfpil_pon_opcion(2, CIERTO, 9, 7.5);
    EXPECT_EQ(lee([] { dgesfpil_lee_opciones(); }), "");
    EXPECT_EQ(opciones(), defecto());
    EXPECT_EQ(dgesfpil_num_visibles(), 0);
    dgesfpil_pon_opcion(0, CIERTO, 0, 0.001);
    dgesfpil_pon_opcion(4, CIERTO, 16, 1000.0);
    dgesfpil_pon_opcion(5, FALSO, 3, 2.25);
    auto nombres = [&] {
        std::set<std::string> v;
        for (const auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK/BRALDEN")))
            if (e.path().filename() != "MENSAJES.LST") v.insert(e.path().filename().string());
        return v;
    };
    std::set<std::string> antes = nombres();
    dgesfpil_graba_opciones();
    EXPECT_EQ(UnidadPrueba::lee(fichero()),
              "1,0,0.001000\n0,2,1.000000\n0,3,1.000000\n0,4,1.000000\n1,16,1000.000000\n0,3,2.250000\n");
    // nothing else left in the folder (the temporary file renamed over it)
    antes.insert("DGESFPIL.TXT");
    EXPECT_EQ(nombres(), antes);
    const auto escritas = opciones();
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) dgesfpil_pon_opcion(k, FALSO, 0, 5.0);
    EXPECT_EQ(lee([] { dgesfpil_lee_opciones(); }), "");
    EXPECT_EQ(opciones(), escritas);
    EXPECT_EQ(dgesfpil_num_visibles(), 2);
}

// Each row: the file, and which components keep what it says (the others
// take their defaults, with one warning naming the file).
TEST_F(Dgesfpil, LasLineasDanyadasTomanSusValoresPorDefecto)
{
    const std::string bien = "1,7,2.5\n";
    struct {
        const char *que;
        std::string texto;
        std::vector<int> leidas;
    } casos[] = {
        {"entero", bien + bien + bien + bien + bien + bien, {0, 1, 2, 3, 4, 5}},
        {"comentarios y blancos", "1 , 7 ;x\t,2.5 resto\r\n" + bien + bien + bien + bien + bien, {1, 2, 3, 4, 5}},
        {"una letra", bien + "x,7,2.5\n" + bien + bien + bien + bien, {0, 2, 3, 4, 5}},
        {"color fuera", bien + bien + "1,17,2.5\n" + bien + bien + bien, {0, 1, 3, 4, 5}},
        {"escala cero", bien + bien + bien + "1,7,0\n" + bien + bien, {0, 1, 2, 4, 5}},
        {"visible 2", "2,7,2.5\n" + bien + bien + bien + bien + bien, {1, 2, 3, 4, 5}},
        {"corto", bien + bien + bien + bien, {0, 1, 2, 3}},
        {"vacio", "", {}},
        {"sin escala", bien + "1,7\n" + bien + bien + bien + bien, {0, 2, 3, 4, 5}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        UnidadPrueba::escribe(fichero(), c.texto);
        const std::string m = lee([] { dgesfpil_lee_opciones(); });
        std::vector<Opcion> esperado = defecto();
        for (int k : c.leidas) esperado[(size_t)k] = {true, 7, 2.5};
        EXPECT_EQ(opciones(), esperado);
        const bool entero = c.leidas.size() == DGESFPIL_COMPONENTES;
        size_t avisos = 0;
        for (size_t p = m.find("MENSAJE:"); p != std::string::npos; p = m.find("MENSAJE:", p + 1)) avisos++;
        EXPECT_EQ(avisos, entero ? 0u : 1u) << m;
        if (!entero) {
            EXPECT_NE(m.find("DGESFPIL.TXT"), std::string::npos) << m;
        }
    }
}

}  // namespace
