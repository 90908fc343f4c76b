// Tests of job file names, the default folder, the last-job files and the
// recognition of a job file by its head.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "obra_fixture.h"
#include "fobra.h"
#include "obrafich.h"
#include "plat_caja.h"
#include "velkstr.h"

namespace {

class ObraFicheros : public PruebaObra {
protected:
    ObraFicheros() : PruebaObra("obrafich (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        // The working directory belongs to the whole process, so the old one is kept for TearDown
        // to put back.
        previo_ = std::filesystem::current_path();
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        std::filesystem::current_path(unidad.en("usr/VELK"));
    }
    void TearDown() override
    {
        // Leaves the test tree before the base tears down; otherwise the next test would start in
        // this directory.
        std::filesystem::current_path(previo_);
        PruebaObra::TearDown();
    }
    std::filesystem::path previo_;
};

// The head of a job file: debug flag, version, signature and title.
std::string cabecera(uint16_t version, const std::string &firma, const std::string &titulo, uint8_t debug = 0)
{
    std::string s(1, static_cast<char>(debug));
    // Only flag 1 is followed by an extra byte. A head with flag 2 therefore has the layout of
    // flag 0 and differs in its first byte alone.
    if (debug == 1) s += 'u';
    // Numbers are 16 bits, low byte first, whatever the host's order: version 60 gives 3C 00. The
    // two lengths below follow the same rule, so "Casa" is stored as 04 00 and four letters
    // without a terminator. Without the debug byte the head takes 7 bytes plus signature and
    // title.
    s += static_cast<char>(version & 0xff);
    s += static_cast<char>(version >> 8);
    s += static_cast<char>(firma.size() & 0xff);
    s += static_cast<char>(firma.size() >> 8);
    s += firma;
    s += static_cast<char>(titulo.size() & 0xff);
    s += static_cast<char>(titulo.size() >> 8);
    s += titulo;
    return s;
}

TEST_F(ObraFicheros, ExtensionesYFicherosDeUltimaObraPorTipo)
{
    EXPECT_STREQ(obra_extension_fichero(CIERTO, FALSO), "q8e");
    EXPECT_STREQ(obra_extension_fichero(CIERTO, CIERTO), "q8a");
    EXPECT_STREQ(obra_extension_fichero(FALSO, CIERTO), "q8c");
    EXPECT_STREQ(obra_nombre_fich_ultima_obra(CIERTO, FALSO), "/usr/VELK/Q8W/ENTPIL2.ULT");
    EXPECT_STREQ(obra_nombre_fich_ultima_obra(CIERTO, CIERTO), "/usr/VELK/Q8W/PILCOND.ULT");
    EXPECT_STREQ(obra_nombre_fich_ultima_obra(FALSO, CIERTO), "/usr/VELK/Q8W/CONDUCTO.ULT");
    // With both flags off there is still a usable extension, but the call leaves one report;
    // prueba_informes collects it so that it can be counted.
    auto t = prueba_informes([] { EXPECT_STREQ(obra_extension_fichero(FALSO, FALSO), "q8c"); }, 1);
    EXPECT_EQ(t.size(), 1u);
}

TEST_F(ObraFicheros, NombresConCarpetaPorDefectoYBuferesAcotados)
{
    char dir[VELK_MAX_PATH];
    ASSERT_TRUE(obra_directorio_defecto(dir, sizeof dir));
    EXPECT_EQ(std::string(dir), "C:\\usr\\VELK\\Q8W\\DATOS");

    char out[VELK_MAX_PATH];
    // A NULL folder selects the default one, and the extension follows from the two flags.
    ASSERT_TRUE(obra_nombre_fichero(NULL, "CASA", CIERTO, FALSO, out, sizeof out));
    EXPECT_EQ(std::string(out), "C:\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e");
    // The folder ends in a backslash here and has none in the calls below; both forms must give
    // exactly one separator.
    ASSERT_TRUE(obra_nombre_fichero("D:\\OBRAS\\", "NAVE", FALSO, CIERTO, out, sizeof out));
    EXPECT_EQ(std::string(out), "D:\\OBRAS\\NAVE.q8c");

    // Exactly the path and its terminator fit; one byte less gives "".
    const size_t justo = strlen("D:\\OBRAS\\NAVE.q8a") + 1;
    char corto[32];
    // The fill makes each byte the function writes visible, including one beyond the size it was
    // given.
    memset(corto, 'x', sizeof corto);
    EXPECT_TRUE(obra_nombre_fichero("D:\\OBRAS", "NAVE", CIERTO, CIERTO, corto, justo));
    EXPECT_EQ(std::string(corto), "D:\\OBRAS\\NAVE.q8a");
    memset(corto, 'x', sizeof corto);
    auto t = prueba_informes([&] {
        // The path has 17 characters, so justo is 18 and this call offers 17 bytes: only the
        // terminator lacks room. The result must be an empty string, not a cut path, and corto[17]
        // must keep its 'x'. The default folder needs 22 bytes and gets 5.
        EXPECT_FALSE(obra_nombre_fichero("D:\\OBRAS", "NAVE", CIERTO, CIERTO, corto, justo - 1));
        EXPECT_FALSE(obra_directorio_defecto(dir, 5));
    }, 2);
    EXPECT_EQ(t.size(), 2u);
    EXPECT_EQ(corto[0], '\0');
    EXPECT_EQ(corto[justo - 1], 'x');   // nothing written past the buffer
    EXPECT_EQ(dir[0], '\0');
}

TEST_F(ObraFicheros, CrearSinPreguntarONoExistente)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    // No such file exists yet, so the answer is yes even though the last argument does not
    // suppress the question. The box count below covers this call too.
    EXPECT_TRUE(obra_se_puede_crear(&o, "NUEVA", FALSO));
    UnidadPrueba::escribe(unidad.en("usr/VELK/Q8W/DATOS/NUEVA.q8e"), "x");
    EXPECT_TRUE(obra_se_puede_crear(&o, "NUEVA", CIERTO));   // no question at all
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/DATOS/NUEVA.q8e")));   // never deleted here
    obra_libera(&o);
}

TEST_F(ObraFicheros, ReconoceLaCabeceraDeUnFicheroDeObra)
{
    const std::string firma = OBRA_FIRMA_FICHERO;
    const std::filesystem::path f = unidad.en("usr/VELK/Q8W/DATOS/A.q8e");
    const char *ruta = "\\usr\\VELK\\Q8W\\DATOS\\A.q8e";
    // The spoilt heads are cut at exact offsets. An empty-title head is 7 bytes plus the
    // signature, so keeping 6 loses half of the title length. The overlong title keeps its length
    // of 4 but has only "Ca" behind it.
    struct Caso {
        const char *que;
        std::string contenido;
        bool es;
    } casos[] = {
        {"version 60", cabecera(60, firma, "Casa de campo") + "resto", true},
        {"version 0 en modo de depuracion", cabecera(0, firma, "T", 1), true},
        {"titulo vacio al final del fichero", cabecera(60, firma, ""), true},
        {"bandera de depuracion 2", cabecera(60, firma, "T", 2), false},
        {"firma ajena de igual largo", cabecera(60, "BRALDEN espacial", "T"), false},
        {"firma mas corta", cabecera(60, "BRALDEN", "T") + std::string(16, ' '), false},
        {"titulo que pasa del final", cabecera(60, firma, "Casa").substr(0, 7 + firma.size()) + "Ca", false},
        {"fichero corto", cabecera(60, firma, "").substr(0, 6 + firma.size()), false},
        {"fichero vacio", "", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        UnidadPrueba::escribe(f, c.contenido);
        char titulo[64];
        // Without a zero in the buffer beforehand, the terminator found below can only come from
        // the call, also when the file is rejected.
        memset(titulo, 'x', sizeof titulo);
        EXPECT_EQ(obra_es_fichero_obra(ruta, sizeof titulo, titulo) == CIERTO, c.es);
        // The search is bounded by the buffer; a string function would run past its end if the
        // terminator were missing.
        EXPECT_NE(memchr(titulo, '\0', sizeof titulo), nullptr);
        if (!c.es) {
            EXPECT_EQ(titulo[0], '\0');
        }
    }
    EXPECT_FALSE(obra_es_fichero_obra("\\usr\\VELK\\Q8W\\DATOS\\NO.q8e", 0, NULL));

    // A title longer than the buffer is cut and always terminated.
    UnidadPrueba::escribe(f, cabecera(60, firma, "Casa de campo"));
    // Five bytes hold four letters and the terminator, so "Casa de campo" comes back as "Casa".
    char corto[5];
    ASSERT_TRUE(obra_es_fichero_obra(ruta, sizeof corto, corto));
    EXPECT_EQ(std::string(corto), "Casa");
    EXPECT_TRUE(obra_es_fichero_obra(ruta, 0, NULL));

    // A newer version warns with the file's name and is not a job file.
    UnidadPrueba::escribe(f, cabecera(61, firma, "T"));
    unidad.pon("VELKTEST", "1");   // one-button boxes go to MENSAJES.LST
    EXPECT_FALSE(obra_es_fichero_obra(ruta, 0, NULL));
    const std::string m = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    EXPECT_NE(m.find("A.q8e"), std::string::npos) << m;
}

// A replacement of the job file stopped between its two renames leaves
// the previous file under the backup name only: the check takes it back
// under the job's name.  A backup that is no job file, or a job file still
// under its name, is left alone.
TEST_F(ObraFicheros, UnaGrabacionCortadaEntreLosRenombresSeRecupera)
{
    const std::string obra = cabecera(60, OBRA_FIRMA_FICHERO, "Casa") + "resto";
    // The backup name is the job's name with the last letter of the extension replaced by '$'.
    const std::filesystem::path real = unidad.en("usr/VELK/Q8W/DATOS/A.q8e"), respaldo = unidad.en("usr/VELK/Q8W/DATOS/A.q8$");
    const char *ruta = "\\usr\\VELK\\Q8W\\DATOS\\A.q8e";
    struct Caso {
        const char *que;
        const char *real;       // NULL: none
        std::string respaldo;
        bool es, recuperado;
    } casos[] = {
        {"solo el respaldo", NULL, obra, true, true},
        {"respaldo que no es una obra", NULL, "otra cosa", false, false},
        {"la obra en su nombre", "nueva", obra, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // The first case leaves a recovered file under the job's name; if it stayed, the second
        // case would no longer test a missing job file.
        std::filesystem::remove(real);
        if (c.real != NULL) UnidadPrueba::escribe(real, c.real);
        UnidadPrueba::escribe(respaldo, c.respaldo);
        // In the last case "nueva" is no job file and the backup is a good one, yet the answer is
        // no: a file present under the job's name keeps the backup from being used.
        EXPECT_EQ(obra_es_fichero_obra(ruta, 0, NULL) == CIERTO, c.es);
        // Recovery moves the backup, it does not copy it, so the backup name must be gone
        // afterwards.
        EXPECT_EQ(std::filesystem::exists(respaldo), !c.recuperado);
        if (c.recuperado) {
            EXPECT_EQ(UnidadPrueba::lee(real), obra);
        } else if (c.real != NULL) {
            EXPECT_EQ(UnidadPrueba::lee(real), c.real);
        } else {
            EXPECT_FALSE(std::filesystem::exists(real));
        }
    }
}

TEST_F(ObraFicheros, UltimaObraSinUnidadEnLaActualYConElLaEnOtra)
{
    const std::filesystem::path ult = unidad.en("usr/VELK/Q8W/ENTPIL2.ULT");
    EXPECT_EQ(obra_lee_ultima_obra(CIERTO, FALSO), nullptr);
    // The job itself need not exist to be remembered. The drive is dropped when it is the current
    // one, here C:, and kept otherwise, as with d: below.
    obra_graba_ultima_obra("C:\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e", CIERTO, FALSO);
    const std::string texto = UnidadPrueba::lee(ult);
    // rfind from position 0 matches only at the start of the text, so this is a prefix test of the
    // first line; the path is the second line.
    EXPECT_EQ(texto.rfind("0\t; version", 0), 0u);
    EXPECT_EQ(texto.substr(texto.find('\n') + 1), "\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e");   // no line end after it
    EXPECT_EQ(prueba_toma(obra_lee_ultima_obra(CIERTO, FALSO)), "\\usr\\VELK\\Q8W\\DATOS\\CASA.q8e");
    obra_graba_ultima_obra("d:\\OBRAS\\NAVE.q8e", CIERTO, FALSO);
    EXPECT_EQ(prueba_toma(obra_lee_ultima_obra(CIERTO, FALSO)), "d:\\OBRAS\\NAVE.q8e");

    // Each kind keeps its own file.
    EXPECT_EQ(obra_lee_ultima_obra(FALSO, CIERTO), nullptr);
    EXPECT_EQ(obra_lee_ultima_obra(CIERTO, CIERTO), nullptr);
    obra_graba_ultima_obra("\\CONDUCTOS\\C.q8c", FALSO, CIERTO);
    EXPECT_EQ(prueba_toma(obra_lee_ultima_obra(FALSO, CIERTO)), "\\CONDUCTOS\\C.q8c");
    // Reads the first kind again after writing another, to show that its entry was not
    // overwritten.
    EXPECT_EQ(prueba_toma(obra_lee_ultima_obra(CIERTO, FALSO)), "d:\\OBRAS\\NAVE.q8e");

    // A NULL name forgets the last job by deleting the file of that kind.
    obra_graba_ultima_obra(NULL, CIERTO, FALSO);
    EXPECT_FALSE(std::filesystem::exists(ult));
    UnidadPrueba::escribe(ult, "");   // an empty file goes and gives none
    EXPECT_EQ(obra_lee_ultima_obra(CIERTO, FALSO), nullptr);
    EXPECT_FALSE(std::filesystem::exists(ult));
}

TEST_F(ObraFicheros, AbreLaUltimaObraSoloSiEsUnFicheroDeObra)
{
    const std::filesystem::path f = unidad.en("usr/VELK/Q8W/DATOS/CASA.q8a");
    const char *ruta = "\\usr\\VELK\\Q8W\\DATOS\\CASA.q8a";
    struct Caso {
        const char *que;
        // An empty string asks for a real job file written by obra_graba. The first case uses it
        // too, so there the opening fails only because no last job is recorded.
        const char *contenido;   // NULL: no job file
        bool ultima;
        bool abre;
    } casos[] = {
        {"sin fichero de ultima obra", "", false, false},
        {"la obra ya no existe", NULL, true, false},
        {"un fichero que no es de obra", "otra cosa cualquiera de texto", true, false},
        {"un fichero de obra", "", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        std::filesystem::remove(f);
        if (c.contenido != NULL && c.contenido[0] != '\0') UnidadPrueba::escribe(f, c.contenido);
        if (c.contenido != NULL && c.contenido[0] == '\0') {   // a job file the writer made
            obra_t e;
            obra_crea(&e, CIERTO, CIERTO);
            // The record gets duplicates, not the literals themselves, because it is released with
            // obra_libera.
            e.nombre = cad_duplica(ruta);
            e.titulo_1 = cad_duplica("Casa");
            obra_graba(&e);
            obra_libera(&e);
        }
        // Passing NULL also clears an entry left by an earlier pass, so the cases do not depend on
        // their order.
        obra_graba_ultima_obra(c.ultima ? ruta : NULL, CIERTO, CIERTO);
        obra_t o;
        obra_crea(&o, CIERTO, CIERTO);
        EXPECT_EQ(obra_abre_ultima_obra(&o, NULL) == CIERTO, c.abre);
        // A failed opening must leave the record without a name, as obra_crea made it.
        EXPECT_EQ(o.nombre != NULL, c.abre);
        if (c.abre) {
            EXPECT_STREQ(o.nombre, ruta);
            EXPECT_STREQ(o.titulo_1, "Casa");
        }
        obra_libera(&o);
    }

    // The record's name is what it remembers as its kind's last job.
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("\\OBRAS\\X.q8e");
    o.titulo_1 = cad_duplica("T");
    // Takes both the path and the kind from the record: flags CIERTO and FALSO lead to the file
    // read back below, not the one the loop used.
    obra_graba_como_ultima_obra(&o);
    EXPECT_EQ(prueba_toma(obra_lee_ultima_obra(CIERTO, FALSO)), "\\OBRAS\\X.q8e");
    obra_libera(&o);
}

}  // namespace
