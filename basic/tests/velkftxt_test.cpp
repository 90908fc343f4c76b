// Tests of line arrays: CR LF, LF, a lone CR and a final Ctrl-Z; lines at
// and beyond the line buffer, split or refused with exit code 1; writing
// with CR LF over an existing file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "array.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkftxt.h"

namespace {

const char *const RUTA = "\\usr\\VELK\\LINEAS.TXT";

class Lineas : public PruebaCajas {
protected:
    std::filesystem::path ruta() const { return unidad.en("usr/VELK/LINEAS.TXT"); }
    void pon(const std::string &texto) const { UnidadPrueba::escribe(ruta(), texto); }
    static std::vector<std::string> toma(array_t *a)
    {
        std::vector<std::string> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) r.push_back(arr_GetCADENA(a, i));
        arr_Destruir(a);
        return r;
    }
    std::vector<std::string> lee(const std::string &texto, BOOL partir = FALSO) const
    {
        pon(texto);
        return toma(ftxt_lee_lineas(RUTA, partir));
    }
};

using V = std::vector<std::string>;

TEST_F(Lineas, FinesDeLinea)
{
    const struct {
        std::string texto;
        V lineas;
    } casos[] = {
        {"a\r\nb\r\nc", {"a", "b", "c"}},          // the last line without its end
        {"a\nb\nc\n", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n\x1A", {"a", "", "b"}},    // final Ctrl-Z is the end
        {"a\x1A" "b\n", {"a\x1A" "b"}},            // an inner one is text
        {"a\rb\n", {"a\rb"}},                      // a lone CR is text
        {"", {}},
        {"\n", {""}},
    };
    for (const auto &c : casos) EXPECT_EQ(lee(c.texto), c.lineas) << c.texto;
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Lineas, LineasEnElLimiteDelBuffer)
{
    const std::string llena(FTXT_TAM_LINEA - 1, 'x');   // fits exactly
    EXPECT_EQ(lee(llena + "\r\nfin\r\n"), (V{llena, "fin"}));
    EXPECT_EQ(lee(llena + "\nfin"), (V{llena, "fin"}));
    EXPECT_EQ(lee(llena), V{llena});
    EXPECT_EQ(lee(llena + "\x1A"), V{llena});
    // Split when asked: the rest of a longer line is the next element, a CR
    // found while looking for the line end included.
    EXPECT_EQ(lee(llena + "yz\r\nfin\r\n", CIERTO), (V{llena, "yz", "fin"}));
    EXPECT_EQ(lee(llena + "\rX\n", CIERTO), (V{llena, "\rX"}));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    pon("uno\r\n" + llena + "y\r\n");
    EXPECT_EXIT(ftxt_lee_lineas(RUTA, FALSO), testing::ExitedWithCode(1),
                "Linea 2 del fichero .usr.VELK.LINEAS.TXT tiene mas de 2048 caracteres");
}

TEST_F(Lineas, GrabaConCRLFSustituyendoElFichero)
{
    pon("antiguo\nmas largo que el nuevo\n");
    array_t *a = arr_Crear(4, elem_CADENA, 0);   // element 2 stays absent: an empty line
    arr_SetCADENA(a, 0, "uno");
    arr_SetCADENA(a, 1, "");
    arr_SetCADENA(a, 3, "cuatro");
    ftxt_graba_lineas(a, RUTA);
    arr_Destruir(a);
    EXPECT_EQ(UnidadPrueba::lee(ruta()), "uno\r\n\r\n\r\ncuatro\r\n");
    EXPECT_EQ(toma(ftxt_lee_lineas(RUTA, FALSO)), (V{"uno", "", "", "cuatro"}));
    int n = 0;
    for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK")))
        n += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(n, 1);   // no temporary file left behind
}

}  // namespace
