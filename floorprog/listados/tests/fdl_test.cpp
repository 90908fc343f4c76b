// Tests of the listing definition files: the index of "." and ";" entries
// with and without alternatives, the closing line, the print width, and the
// damaged definitions refused with one report each and nothing printed.
#include "fdl.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "impresio.h"
#include "prueba_informes.h"

namespace {

class Definicion : public PruebaCatalogo {
protected:
    // Writes UNISP.<ext> with the given lines (CR LF ends) and opens it on a
    // file output of `columnas` columns.
    int abre(const std::vector<std::string> &lineas, BOOL alternativa, const char *ext = "LIS",
             const char *const *tipos = nullptr, int16_t nLineas = 10, uint16_t columnas = 80)
    {
        std::string t;
        for (const auto &l : lineas) t += l + "\r\n";
        UnidadPrueba::escribe(unidad.en(std::string("usr/VELK/BRALDEN/UNISP.") + ext), t);
        salida_ = vimpr_abre_salida("\\LISTADO.TXT", &datos_);
        datos_.colsLinea = columnas;
        fdl_asigna_datos_impresion(&datos_);
        return fdl_abre(salida_, alternativa, "UNI", ext, nLineas, tipos);
    }
    std::string listado() const { return UnidadPrueba::lee(unidad.en("LISTADO.TXT")); }
    // The reports f left in the test run's message log, one text each.
    std::vector<std::string> informes(const std::function<void()> &f)
    {
        unidad.pon("VELKTEST", "1");   // reports are logged, not shown
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        f();
        unidad.quita("VELKTEST");
        const std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        std::vector<std::string> r;
        const std::string marca = "Fichero de formato de listado";
        for (size_t i = log.find(marca); i != std::string::npos; i = log.find(marca, i + 1))
            r.push_back(log.substr(i, log.find('\n', i) - i));
        return r;
    }
    static std::string primera(int16_t n)
    {
        char t[FDL_MAX_LINEA + 2];
        return fdl_lee_linea_sin_fin(n, t) ? std::string(t) : std::string("<ausente>");
    }
    void TearDown() override
    {
        if (fdl_abierto()) fdl_cierra();
        PruebaCatalogo::TearDown();
    }

    vimpr_salida_t *salida_ = nullptr;
    vimpr_datos_t datos_{};
};

TEST_F(Definicion, EntradasAlternativasYLineaDeCierre)
{
    const std::vector<std::string> fichero = {
        "antes de la primera entrada",
        ".5", "normal", "segunda",
        ";5", "alternativa",
        ".7", "siete",
        ".",
        ".8", "tras el cierre",
    };
    struct Caso { BOOL alternativa; const char *e5; int16_t n5; int16_t n7; };
    for (const Caso &c : {Caso{CIERTO, "alternativa", 1, 1}, Caso{FALSO, "normal", 2, 1}}) {
        ASSERT_EQ(abre(fichero, c.alternativa), 1);
        EXPECT_EQ(primera(5), c.e5) << c.alternativa;
        EXPECT_EQ(fdl_num_lineas(5), c.n5) << c.alternativa;
        EXPECT_EQ(fdl_num_lineas(7), c.n7);   // the closing line stores the count before it
        EXPECT_EQ(primera(8), "<ausente>");   // nothing after the closing line
        EXPECT_EQ(primera(0), "<ausente>");
        char t[FDL_MAX_LINEA + 2];
        ASSERT_TRUE(fdl_lee_linea(7, t));
        EXPECT_STREQ(t, "siete\n");
        fdl_cierra();
    }
    // an alternative placed before the normal entry loses to it
    ASSERT_EQ(abre({";3", "alt", ".3", "normal"}, CIERTO), 1);
    EXPECT_EQ(primera(3), "normal");
    fdl_cierra();
    // a file without the closing line is read to its end
    ASSERT_EQ(abre({".2", "a", "b"}, FALSO), 1);
    EXPECT_EQ(fdl_num_lineas(2), 2);
    fdl_cierra();
}

TEST_F(Definicion, AnchoDeLaPaginaYCompresion)
{
    struct Caso { const char *ext; uint16_t columnas; bool comprimido; };
    for (const Caso &c : {Caso{"LIR", 80, true}, Caso{"LIS", 80, false}, Caso{"LIR", 132, false}}) {
        ASSERT_EQ(abre({".1", "x"}, FALSO, c.ext, nullptr, 10, c.columnas), 1);
        EXPECT_EQ(im_EsComprimido() != FALSO, c.comprimido) << c.ext << " " << c.columnas;
        EXPECT_GT(fdl_lineas_pagina(), 0);
        fdl_cierra();
    }
}

TEST_F(Definicion, LineasImpresasConSusArgumentos)
{
    const char *tipos[10] = {nullptr, "ids", "d"};
    ASSERT_EQ(abre({".1", "Portico %3d  %8.2f %s", "%% de %d", ".2", "%-6.1f|"}, FALSO, "LIS", tipos), 1);
    EXPECT_TRUE(fdl_imprime_entrada(1, 7, 12.5, "P1"));
    EXPECT_TRUE(fdl_imprime_entrada(2, 3.25));
    char t[8];
    EXPECT_TRUE(fdl_formatea(t, sizeof t, 1, 0, 7, 12.5, "P1"));
    EXPECT_STREQ(t, "Portico");   // cut to the buffer
    fdl_cierra();
    EXPECT_EQ(listado(), "Portico   7     12.50 P1\r\n% de 7\r\n3.2   |\r\n\r");
}

TEST_F(Definicion, DefinicionesDanyadasRechazadas)
{
    const char *tipos[10] = {nullptr, "d", "i", "s"};
    struct Caso { std::vector<std::string> lineas; const char *motivo; int16_t entrada; };
    const std::vector<Caso> casos = {
        {{".1", "%s"}, "conversion de otro tipo", 1},                     // a text for a double
        {{".2", "%d %d"}, "mas conversiones que argumentos", 2},          // one conversion too many
        {{".3", "%s%n"}, "conversion no admitida", 3},                    // %n writes through an argument
        {{".2", "%*d"}, "anchura con *", 2},
        {{".2", "%ld"}, "conversion no admitida", 2},                     // an int read as a long
        {{".1", "%500f"}, "anchura excesiva", 1},
        {{".12", "x", ".1", "ok %f"}, "numero de entrada fuera de margen", -1},
        {{".-1", "x", ".1", "ok %f"}, "numero de entrada fuera de margen", -1},
        {{". x", "x", ".1", "ok %f"}, "numero de entrada fuera de margen", -1},
    };
    for (const Caso &c : casos) {
        std::vector<std::string> textos = informes([&] {
            ASSERT_EQ(abre(c.lineas, FALSO, "LIS", tipos), 1);
            fdl_imprime_entrada(1, 2.5);
            fdl_imprime_entrada(2, 4);
            fdl_imprime_entrada(3, "t");
            fdl_cierra();
        });
        ASSERT_EQ(textos.size(), 1u) << c.motivo;
        EXPECT_NE(textos[0].find("UNISP.LIS"), std::string::npos) << textos[0];
        EXPECT_NE(textos[0].find(c.motivo), std::string::npos) << textos[0];
        if (c.entrada >= 0) {
            EXPECT_NE(textos[0].find("entrada " + std::to_string(c.entrada)), std::string::npos) << textos[0];
            EXPECT_EQ(listado(), "\r") << c.motivo;   // nothing printed for the refused line
        } else {
            EXPECT_EQ(listado(), "ok 2.500000\r\n\r") << c.motivo;   // the others still print
        }
    }
    // a refused entry is reported once however many of its lines are bad
    std::vector<std::string> textos = informes([&] {
        ASSERT_EQ(abre({".2", "%s", "%f", "bien %d"}, FALSO, "LIS", tipos), 1);
        EXPECT_EQ(fdl_linea(2, 0), nullptr);
        EXPECT_STREQ(fdl_linea(2, 2), "bien %d");
        EXPECT_EQ(fdl_num_lineas(2), 3);
        fdl_cierra();
    });
    EXPECT_EQ(textos.size(), 1u);
}

TEST_F(Definicion, LineaLargaLeidaEnteraYCortada)
{
    const std::string larga(300, 'a');
    ASSERT_EQ(abre({".1", larga, "siguiente", ".2", "dos"}, FALSO), 1);
    EXPECT_EQ(fdl_num_lineas(1), 2);   // not split into two lines
    EXPECT_EQ(std::string(fdl_linea(1, 0)), std::string(FDL_MAX_LINEA, 'a'));
    EXPECT_STREQ(fdl_linea(1, 1), "siguiente");
    EXPECT_EQ(primera(2), "dos");
    fdl_cierra();
}

TEST_F(Definicion, FicheroAusenteInformadoSinTrabajo)
{
    std::vector<std::string> textos = informes([&] {
        fdl_asigna_datos_impresion(&datos_);
        EXPECT_EQ(fdl_abre(nullptr, FALSO, "NOHAY", "LIR", 10, nullptr), 0);
    });
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("NOHAYSP.LIR"), std::string::npos);
    EXPECT_FALSE(fdl_abierto());
    EXPECT_FALSE(im_HayTrabajo());
    fdl_asigna_datos_impresion(nullptr);
}

TEST(FormatoDeNota, TextoYValorDelRecuadro)
{
    struct Caso { const char *formato; bool valido; };
    for (const Caso &c : {Caso{"Viga %d: %s al %5.1f%%", true}, Caso{"%s", false}, Caso{"%d %s %f %d", false},
                          Caso{"Nada", true}, Caso{"al 100%", false}}) {
        EXPECT_EQ(fdl_formato_valido(c.formato, "isd", nullptr) != FALSO, c.valido) << c.formato;
    }
}

}   // namespace
