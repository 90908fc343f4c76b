// Tests of the drive and port tables.  The machine is the throw-away drive of
// UnidadPrueba: drive folders made under VELK_RAIZ, kinds and network
// connections in the settings, ports as device files that exist or not.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "discos.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// The placeholder catalog for the reports and texts that read it.
class Discos : public PruebaCatalogo {
protected:
    // The base fixture is set up first; then the settings of all 26 drives and of LPT1 to LPT9 and
    // COM1 to COM9 are removed. The tests compare whole tables, so a value set outside them would
    // add a row or change one.
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        // Only the drives and ports that each test makes.
        for (char c = 'A'; c <= 'Z'; c++) {
            std::string l(1, c);
            // A drive has up to three settings: its folder, its kind and its network connection.
            // All three go, so that a kind left behind cannot change a drive that a test makes
            // with crea_unidad.
            ajustes_.quita("VELK_UNIDAD_" + l);
            ajustes_.quita("VELK_TIPO_UNIDAD_" + l);
            ajustes_.quita("VELK_RED_UNIDAD_" + l);
        }
        for (const char *p : {"LPT", "COM"})
            for (int i = 1; i <= 9; i++) {
                std::string n = p + std::to_string(i);
                ajustes_.quita("VELK_PUERTO_" + n);
                ajustes_.quita("VELK_RED_" + n);
            }
    }
    // A drive is a folder under the root named by its letter alone. Making one that already exists
    // is not an error.
    void crea_unidad(char letra) { std::filesystem::create_directories(unidad.raiz() / std::string(1, letra)); }

    EntornoPrueba ajustes_;   // settings changed by a test, given back at its end
};

// ---------------------------------------------------------------- drives

TEST_F(Discos, TablaDeUnidadesDesdeLosAjustes)
{
    // C is not made here, yet the expected table has it as drive 2, because the fixture brings it.
    for (char c : {'A', 'B', 'D', 'E', 'F', 'G', 'H', 'R'}) crea_unidad(c);
    // The kind does not decide for A and B: "extraible" here and "OTRA" below both come out as
    // DSC_1440K, while the same EXTRAIBLE on E gives DSC_EXTRAIBLE.
    ajustes_.pon("VELK_TIPO_UNIDAD_A", "extraible");
    ajustes_.pon("VELK_TIPO_UNIDAD_B", "OTRA");          // undetermined
    ajustes_.pon("VELK_TIPO_UNIDAD_D", "CDROM");
    ajustes_.pon("VELK_TIPO_UNIDAD_E", "EXTRAIBLE");
    ajustes_.pon("VELK_TIPO_UNIDAD_F", "RED");
    ajustes_.pon("VELK_RED_UNIDAD_F", "\\\\servidor\\obras");
    ajustes_.pon("VELK_TIPO_UNIDAD_G", "RED");           // no connection to ask
    ajustes_.pon("VELK_TIPO_UNIDAD_H", "RED");
    // 72 characters with the two backslashes. The path is not cut: the table shows "?", the same
    // as for G, which has no connection at all.
    ajustes_.pon("VELK_RED_UNIDAD_H", "\\\\" + std::string(70, 's'));   // longer than the buffer
    ajustes_.pon("VELK_TIPO_UNIDAD_R", "RAM");
    ajustes_.pon("VELK_UNIDAD_X", (unidad.raiz() / "no-existe").string());   // a drive without root

    dsc_tabla_unidades_t tabla = {0, nullptr};
    dsc_lee_unidades(&tabla);
    // Drives count from 0 for A, so 17 is R, and the rows come in rising order. RAM is listed as a
    // fixed disk, and X has no row.
    struct Esperado { uint16_t unidad; int32_t tipo; const char *red; } esperados[] = {
        {0, DSC_1440K, nullptr}, {1, DSC_1440K, nullptr}, {2, DSC_FIJO, nullptr},
        {3, DSC_CDROM, nullptr}, {4, DSC_EXTRAIBLE, nullptr}, {5, DSC_RED, "\\\\servidor\\obras"},
        {6, DSC_RED, "?"}, {7, DSC_RED, "?"}, {17, DSC_FIJO, nullptr},
    };
    // Stops the test on a wrong count, since the loop indexes esperados by the table's own count.
    ASSERT_EQ(tabla.numDiscos, sizeof esperados / sizeof esperados[0]);
    for (uint16_t i = 0; i < tabla.numDiscos; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabla.discos[i].unidad, esperados[i].unidad);
        EXPECT_EQ(tabla.discos[i].tipo, esperados[i].tipo);
        if (esperados[i].red == nullptr) EXPECT_EQ(tabla.discos[i].pathNetwork, nullptr);
        else EXPECT_STREQ(tabla.discos[i].pathNetwork, esperados[i].red);
    }

    // Room for the letter, the colon and the final zero.
    char nombre[3];
    // Index and drive number agree here only because A to H are all present; R is drive 17 at
    // index 8.
    dsc_nombre_unidad(&tabla.discos[5], nombre);
    EXPECT_STREQ(nombre, "F:");

    // Freeing also clears the count and the pointer, which leaves the table as it was before the
    // read.
    dsc_libera_unidades(&tabla);
    EXPECT_EQ(tabla.numDiscos, 0);
    EXPECT_EQ(tabla.discos, nullptr);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Discos, BusquedaDeUnidades)
{
    // The table is filled by hand with gaps: drives 2, 5 and 7 at indices 0, 1 and 2. A search
    // gives the index, not the drive, and USHRT_MAX when there is none, also for an empty table
    // with a null array.
    dsc_tabla_unidades_t tabla = {0, nullptr};
    EXPECT_EQ(dsc_busca_unidad(&tabla, 2), USHRT_MAX);
    dsc_anyade_unidad(&tabla, 2, DSC_FIJO, nullptr);
    dsc_anyade_unidad(&tabla, 5, DSC_RED, "\\\\s\\r");
    dsc_anyade_unidad(&tabla, 7, DSC_CDROM, nullptr);
    EXPECT_EQ(dsc_busca_unidad(&tabla, 0), USHRT_MAX);   // below the first drive
    EXPECT_EQ(dsc_busca_unidad(&tabla, 5), 1);
    // 6 falls in the gap between 5 and 7, and 25 lies past the last drive.
    EXPECT_EQ(dsc_busca_unidad(&tabla, 6), USHRT_MAX);
    EXPECT_EQ(dsc_busca_unidad(&tabla, 25), USHRT_MAX);

    // The letter is changed to upper case in place: 'h' becomes 'H', which is drive 7, found at
    // index 2.
    char letra = 'h';
    EXPECT_EQ(dsc_busca_letra(&tabla, &letra), 2);
    EXPECT_EQ(letra, 'H');
    letra = '1';
    // The answer must be queued before the call, because the failed check asks for it while the
    // call runs.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(dsc_busca_letra(&tabla, &letra), USHRT_MAX);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto)
                  .find("unidadEnMayuscula >= 'A' && unidadEnMayuscula <= 'Z'"),
              std::string::npos);
    dsc_libera_unidades(&tabla);
}

TEST_F(Discos, TextoDelTipo)
{
    // Copies the expanded text into a string so that the allocated one can be released at once.
    auto expande = [](const char *t) {
        char *e = msg_expande_entorno(t);
        std::string r = e;
        msg_libera(e);
        return r;
    };
    // The texts 923 and 924 are expanded from the catalog and not written out, so the test holds
    // whatever the catalog says. A network drive shows its path, and DSC_NINGUNO a single space,
    // not an empty text.
    struct Caso { int32_t tipo; const char *red; std::string texto; } casos[] = {
        {DSC_360K, nullptr, "360K 5.25\""}, {DSC_1200K, nullptr, "1.2M 5.25\""},
        {DSC_720K, nullptr, "720K 3.5\""},  {DSC_1440K, nullptr, "1.44M 3.5\""},
        {DSC_2880K, nullptr, "2.88M 3.5\""}, {DSC_FIJO, nullptr, expande("#923#")},
        {DSC_EXTRAIBLE, nullptr, expande("#924#")}, {DSC_CDROM, nullptr, "CD ROM"},
        {DSC_RED, "\\\\servidor\\planos", "\\\\servidor\\planos"}, {DSC_NINGUNO, nullptr, " "},
    };
    for (const Caso &c : casos) {
        dsc_unidad_t disco = {2, c.tipo, const_cast<char *>(c.red)};
        char buffer[64];
        dsc_texto_tipo_unidad(&disco, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer), c.texto) << c.tipo;
    }

    // Cut to the buffer.
    dsc_unidad_t cd = {3, DSC_CDROM, nullptr};
    // Filled with 'x' so that a missing final zero would show. Four bytes keep three characters of
    // "CD ROM" and the zero.
    char corto[4] = {'x', 'x', 'x', 'x'};
    dsc_texto_tipo_unidad(&cd, corto, sizeof corto);
    EXPECT_STREQ(corto, "CD ");

    // A kind of no table is an internal error, and leaves an empty text.
    dsc_unidad_t raro = {3, 12, nullptr};
    // Starts with a text, so that the empty result proves the call wrote to it.
    char buffer[16] = "antes";
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    dsc_texto_tipo_unidad(&raro, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

TEST_F(Discos, DirectorioActualDeUnaUnidad)
{
    crea_unidad('A');
    // The current folder belongs to the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    std::filesystem::path previo = std::filesystem::current_path();
    std::filesystem::create_directories(unidad.en("usr/VELK"));
    std::filesystem::current_path(unidad.en("usr/VELK"));

    // Drives count from 1 here, with 0 for the current one, whereas the table counts A as 0. With
    // no buffer and size 0 the result is allocated, and the caller releases it with cad_libera.
    char *d = dsc_directorio_unidad(3, nullptr, 0);   // C:
    EXPECT_STREQ(d, "C:\\usr\\VELK");
    cad_libera(d);
    d = dsc_directorio_unidad(0, nullptr, 0);         // the current drive
    EXPECT_STREQ(d, "C:\\usr\\VELK");
    cad_libera(d);
    d = dsc_directorio_unidad(1, nullptr, 0);         // A: has only its root
    EXPECT_STREQ(d, "A:\\");
    cad_libera(d);
    // With CIERTO the root comes without its final backslash: "A:\" becomes "A:".
    d = dsc_directorio_unidad_copia(1, nullptr, 0, CIERTO);
    EXPECT_STREQ(d, "A:");
    cad_libera(d);
    EXPECT_EQ(dsc_directorio_unidad(2, nullptr, 0), nullptr);   // B: does not exist

    char buffer[32];
    // Given a buffer, the call returns that same buffer, so there is nothing to release.
    EXPECT_EQ(dsc_directorio_unidad(3, buffer, sizeof buffer), buffer);
    EXPECT_STREQ(buffer, "C:\\usr\\VELK");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A buffer too short, and a size without a buffer, are failed checks;
    // the copy is cut to the buffer.
    char pequenyo[6];
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // The path has 11 characters and the buffer 6 bytes, so the check fails, and after Ignore 5
    // characters and the zero are kept.
    EXPECT_EQ(dsc_directorio_unidad(3, pequenyo, sizeof pequenyo), pequenyo);
    EXPECT_STREQ(pequenyo, "C:\\us");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    d = dsc_directorio_unidad(3, nullptr, 10);
    cad_libera(d);
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("nbuf > len"), std::string::npos);
    EXPECT_NE(std::string(plat_caja_mostrada(1)->texto).find("nbuf == 0"), std::string::npos);

    std::filesystem::current_path(previo);
}

// ---------------------------------------------------------------- ports

TEST_F(Discos, TablaDePuertos)
{
    // Empty plain files are enough as devices, since a port only has to open.
    std::filesystem::path lp = unidad.raiz() / "lp0", tty = unidad.raiz() / "ttyS1";
    UnidadPrueba::escribe(lp, "");
    UnidadPrueba::escribe(tty, "");
    ajustes_.pon("VELK_PUERTO_LPT1", lp.string());
    ajustes_.pon("VELK_PUERTO_LPT2", (unidad.raiz() / "falta").string());   // does not open
    ajustes_.pon("VELK_PUERTO_COM2", tty.string());
    // The file exists and opens for COM2, so it is the port's number that keeps COM7 out of the
    // table.
    ajustes_.pon("VELK_PUERTO_COM7", tty.string());                     // never probed
    ajustes_.pon("VELK_RED_LPT1", "\\\\servidor\\laser");               // the local LPT1
    ajustes_.pon("VELK_RED_LPT5", "\\\\servidor\\plotter");             // a new port

    dsc_tabla_puertos_t tabla = {0, nullptr};
    dsc_lee_puertos(&tabla);
    // Rows come in name order, COM2 before LPT1. LPT1, both local and connected, gives one row of
    // the network kind, and LPT5 is listed with a connection alone.
    struct Esperado { const char *nombre; int32_t tipo; const char *red; } esperados[] = {
        {"COM2", IMP_PUERTO_SERIE, nullptr},
        {"LPT1", IMP_PUERTO_RED, "\\\\servidor\\laser"},
        {"LPT5", IMP_PUERTO_RED, "\\\\servidor\\plotter"},
    };
    ASSERT_EQ(tabla.numPuertos, 3);
    for (uint16_t i = 0; i < tabla.numPuertos; i++) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(tabla.pInfPto[i].nombre, esperados[i].nombre);
        EXPECT_EQ(tabla.pInfPto[i].tipo, esperados[i].tipo);
        if (esperados[i].red == nullptr) EXPECT_EQ(tabla.pInfPto[i].pathNetwork, nullptr);
        else EXPECT_STREQ(tabla.pInfPto[i].pathNetwork, esperados[i].red);
    }
    // Names are matched without regard to case, and the result is the index in the table.
    EXPECT_EQ(dsc_busca_puerto(&tabla, "lpt5"), 2);
    EXPECT_EQ(dsc_busca_puerto(&tabla, "LPT2"), USHRT_MAX);

    // Reading into a table that is not empty is refused.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // The refusal is one report, and the three rows already read stay.
    dsc_lee_puertos(&tabla);
    EXPECT_EQ(tabla.numPuertos, 3);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);

    dsc_libera_puertos(&tabla);
    EXPECT_EQ(tabla.numPuertos, 0);
    EXPECT_EQ(tabla.pInfPto, nullptr);
}

}  // namespace
