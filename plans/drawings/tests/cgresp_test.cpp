// Tests of the sheets' legend: its lines by the options (a table of cases
// read back from the legend's plot file), its part in the composition list,
// its path handed to the run's list, the scale divisor printed as the
// nearest integer and a number wider than its field refused.
#include "cgresp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "array.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "velkconf.h"

namespace {

// Fixture for both tests: leyenda() runs the generator with one set of options, then reads back
// the two files it leaves, the plot and the composition list, so the tests compare what was
// written to disk.
class Leyenda : public PruebaCajas {
protected:
    void SetUp() override
    {
        // The base goes up first and comes down last, because the fonts and the plot folder are
        // created in its working unit.
        PruebaCajas::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
        // The language is a global, so the old value is kept and put back in TearDown; otherwise
        // later tests in the same process would run with language 1.
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
    }
    void TearDown() override
    {
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    // A null text leaves its line out of the legend, and escalaSecciones 0 gives a single scale
    // line. Each case changes only the fields it needs.
    struct opciones_t {
        int16_t con_cuadro = 1;
        double escala = 50, escalaSecciones = 0;
        const char *hormForj = "HA-25", *hormCim = nullptr;
        const char *e1 = nullptr, *a1 = nullptr, *e2 = nullptr, *a2 = nullptr, *e3 = nullptr, *a3 = nullptr;
        std::vector<std::string> extra;
    };
    // The legend's lines (its texts from the top down) and the list's lines.
    std::vector<std::string> leyenda(const opciones_t &o, std::vector<std::string> *l = nullptr, array_t *fpls = nullptr)
    {
        // These pointers refer to the strings inside o.extra without copying them, so they hold
        // only while o is alive and unchanged.
        std::vector<char *> extra;
        for (const std::string &s : o.extra) extra.push_back(const_cast<char *>(s.c_str()));
        FILE *f = fopen(unidad.en("LISTA.TXT").c_str(), "wb");
        // The title and group go in with trailing blanks, while the expected lines have none, so
        // the trimming is tested too.
        EXPECT_TRUE(cgresp_graba_leyenda("LPGR", 1, "Planta de forjados  ", 2, "Grupo 2  ", o.escala, o.escalaSecciones,
                                         o.hormForj, o.hormCim, o.e1, o.a1, o.e2, o.a2, o.e3, o.a3, nullptr, nullptr,
                                         "OBRA", nullptr, f, "Planta 2", o.con_cuadro, (int32_t)extra.size(),
                                         extra.data(), fpls));
        // Closing flushes the list; reading it back earlier could miss its last lines.
        fclose(f);
        if (l != nullptr) {
            std::istringstream in(UnidadPrueba::lee(unidad.en("LISTA.TXT")));
            for (std::string s; std::getline(in, s);) {
                if (!s.empty() && s.back() == '\r') s.pop_back();
                l->push_back(s);
            }
        }
        // The name is the prefix followed by both numbers in two digits each: LPGR, 1 and 2 give
        // LPGR0102.
        const prueba_fpl_t p = prueba_lee_fpl("/usr/VELK/PLANOS/OBRA/LPGR0102.FPL");
        EXPECT_TRUE(p.completo);
        std::vector<prueba_texto_fpl_t> t = p.textos;
        // Larger y is higher on the sheet, so descending order reads from the top down. The stable
        // sort keeps texts of equal height in plot order.
        std::stable_sort(t.begin(), t.end(), [](const prueba_texto_fpl_t &a, const prueba_texto_fpl_t &b) { return a.y > b.y; });
        std::vector<std::string> r;
        for (const auto &x : t) r.push_back(x.texto);
        return r;
    }
    int idioma_ = 0;
};

TEST_F(Leyenda, LineasSegunLasOpciones)
{
    struct caso_t {
        const char *nombre;
        opciones_t o;
        std::vector<std::string> lineas;
    };
    // Without the box only the group and the extra lines remain; title, concrete and scale
    // disappear.
    opciones_t sinCuadro;
    sinCuadro.con_cuadro = 0;
    sinCuadro.extra = {"Refuerzo 1", "Refuerzo 2"};
    opciones_t tresAceros;
    tresAceros.e1 = "Inferior", tresAceros.a1 = "B 500 S", tresAceros.e2 = "Superior", tresAceros.a2 = "B 400 S";
    tresAceros.e3 = "Estribos", tresAceros.a3 = "B 500 S";
    // Three equal steels collapse into one "Acero" line, whereas tresAceros, with one different,
    // keeps a line for each.
    opciones_t iguales;
    iguales.e1 = "Inferior", iguales.a1 = "B 500 S", iguales.e2 = "Superior", iguales.a2 = "B 500 S";
    iguales.e3 = "Estribos", iguales.a3 = "B 500 S";
    opciones_t secciones;
    secciones.escalaSecciones = 20;
    // A section scale unlike the plan's 50 splits the scale into two lines; the equal one in the
    // next case does not.
    opciones_t seccionIgual;
    seccionIgual.escalaSecciones = 50;
    opciones_t cimentacion;
    cimentacion.hormCim = "HA-30";
    // Prints as 1:50; truncating would give 49. Likewise 50.7 below must give 51.
    cimentacion.escala = 49.9999;
    opciones_t redondeo;
    redondeo.escala = 50.7;
    redondeo.hormForj = nullptr;
    const std::vector<caso_t> casos = {
        {"sin cuadro", sinCuadro, {"Grupo 2", "Refuerzo 1", "Refuerzo 2"}},
        {"tres aceros", tresAceros,
         {"Grupo 2", "Planta de forjados", "Hormig\xA2n: HA-25", "Inferior: B 500 S", "Superior: B 400 S",
          "Estribos: B 500 S", "Escala: 1:50"}},
        {"aceros iguales", iguales, {"Grupo 2", "Planta de forjados", "Hormig\xA2n: HA-25", "Acero: B 500 S", "Escala: 1:50"}},
        {"escala de secciones", secciones,
         {"Grupo 2", "Planta de forjados", "Hormig\xA2n: HA-25", "Escala de planta: 1:50", "Escala de secciones: 1:20"}},
        {"secciones a la misma escala", seccionIgual, {"Grupo 2", "Planta de forjados", "Hormig\xA2n: HA-25", "Escala: 1:50"}},
        {"cimentacion y 49.9999", cimentacion,
         {"Grupo 2", "Planta de forjados", "Hormig\xA2n de forjados: HA-25", "Hormig\xA2n de cimentaci\xA2n: HA-30",
          "Escala: 1:50"}},
        {"50.7", redondeo, {"Grupo 2", "Planta de forjados", "Escala: 1:51"}},
    };
    // Every case writes the same plot path, so each call has to replace the previous legend.
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(leyenda(c.o), c.lineas);
    }
}

// The part in the composition list and the path in the run's list.
TEST_F(Leyenda, ParteDeLaListaYRutaEnLaCorrida)
{
    opciones_t o;
    std::vector<std::string> l;
    array_t *fpls = arr_Crear(0, elem_CADENA, 0);
    leyenda(o, &l, fpls);
    // Asserted, not just expected, because the indexing up to l[9] below relies on it.
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l[0], "1");
    EXPECT_EQ(l[1], "0");
    EXPECT_EQ(l[2], "4");
    EXPECT_EQ(l[3], "0., 0.");
    EXPECT_EQ(l[7], "Tit. Planta 2");
    EXPECT_EQ(l[8], "/usr/VELK/PLANOS/OBRA/LPGR0102.FPL");
    EXPECT_EQ(l[9], "0");
    ASSERT_EQ(arr_GetNumElementos(fpls), 1u);
    EXPECT_STREQ(arr_GetCADENA(fpls, 0), "/usr/VELK/PLANOS/OBRA/LPGR0102.FPL");
    arr_Destruir(fpls);
    // Opening with "wb" empties the list left by leyenda(), so the final check for an empty file
    // shows that the refused call wrote nothing.
    FILE *f = fopen(unidad.en("LISTA.TXT").c_str(), "wb");
    const std::vector<std::string> cajas = prueba_informes([&] {
        // The second number, 100, needs three digits and the name has room for two: the call
        // returns false and shows one message box.
        EXPECT_FALSE(cgresp_graba_leyenda("LPGR", 1, "T", 100, "G", 50, 0, nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr, nullptr, nullptr, "OBRA", nullptr, f, "T", 1, 0,
                                          nullptr, nullptr));
    });
    fclose(f);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("LISTA.TXT")), "");
}

}   // namespace
