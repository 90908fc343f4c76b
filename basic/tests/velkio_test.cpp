// Tests of the tracked file layer: the table of open streams and its
// warnings, the stops (exit code 4, a record naming the file in ERRORES.LST)
// run in child processes, locks, sharing and free space.  Each test reads the
// international settings as a program's start-up does, so warnings show the
// environment catalog's texts.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <sys/statvfs.h>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

const char MOD[] = "prueba (BASICOS)";

bool registrado(FILE *f)
{
    BOOL r = FALSO;
    vio_nombre_fichero(f, &r);
    return r == CIERTO;
}

class Ficheros : public PruebaArranque {
protected:
    std::string errores() const { return prueba_registro(unidad); }
    // Writes n 4-byte integers 0..n-1 to the drive path given.
    void crea(const std::string &relativa, int n) const
    {
        std::string s;
        for (int32_t i = 0; i < n; i++) s.append(reinterpret_cast<const char *>(&i), 4);
        UnidadPrueba::escribe(unidad.en(relativa), s);
    }
};

// ---------------------------------------------------------------- the table

TEST_F(Ficheros, AperturaEscrituraLecturaYCierre)
{
    FILE *f = lc_fopen("\\usr\\VELK\\Datos.bin", "wb", MOD, __LINE__);
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(vio_nombre_fichero(f, nullptr), "\\usr\\VELK\\Datos.bin");   // as given
    const double v[3] = {1.5, -2.25, 1e300};
    EXPECT_EQ(lc_fwrite(v, sizeof(double), 3, f, MOD, __LINE__), 3u);
    const float w[2] = {0.5f, 3.0f};
    EXPECT_EQ(lc_fwrite(w, sizeof(float), 2, f, MOD, __LINE__), 2u);
    EXPECT_EQ(lc_ftell(f), 32);
    lc_fclose(f);
    EXPECT_FALSE(registrado(f));

    f = lc_fopen("/USR/velk/DATOS.BIN", "rb", MOD, __LINE__);
    double r[3];
    lc_fread_doubles(3, r, f);
    EXPECT_EQ(r[0], 1.5);
    EXPECT_EQ(r[2], 1e300);
    double d[2];
    float aux[2];
    lc_fread_floats(2, d, aux, f);
    EXPECT_EQ(d[0], 0.5);
    EXPECT_EQ(d[1], 3.0);
    lc_fseek(f, 8, SEEK_SET);
    EXPECT_EQ(lc_fread(r, sizeof(double), 1, f, MOD, __LINE__), 1u);
    EXPECT_EQ(r[0], -2.25);
    EXPECT_EQ(lc_fread(nullptr, 0, 0, f, MOD, __LINE__), 0u);          // silent without ENPRUEBA
    lc_fclose(f);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Ficheros, AperturasSinControlYSiExiste)
{
    EXPECT_EQ(lc_fopen_si_existe("\\usr\\VELK\\NOHAY.DAT", "rb"), nullptr);
    EXPECT_EQ(lc_fopen_sin_control("\\usr\\VELK\\NOHAY.DAT", "rb"), nullptr);
    crea("usr/VELK/HAY.DAT", 1);
    FILE *f = lc_fopen_si_existe("\\usr\\VELK\\HAY.DAT", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(registrado(f));
    lc_fclose(f);
    FILE *g = lc_fopen_sin_control("\\usr\\VELK\\HAY.DAT", "rb");
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(registrado(g));
    EXPECT_STREQ(vio_nombre_fichero(g, nullptr), "(no abierto con velkio)");
    fclose(g);
    EXPECT_STREQ(vio_nombre_fichero(nullptr, nullptr), "(fichero NULL)");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Ficheros, DobleAperturaSeAvisaPeroNoSeRechaza)
{
    crea("usr/VELK/A.DAT", 1);
    // Without ENPRUEBA: both opens are tracked, nothing is said.
    FILE *f = lc_fopen("\\usr\\VELK\\A.DAT", "rb", MOD, __LINE__);
    FILE *g = lc_fopen("\\USR\\velk\\a.dat", "rb", MOD, __LINE__);
    EXPECT_TRUE(registrado(f));
    EXPECT_TRUE(registrado(g));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    lc_fclose(g);

    unidad.pon("ENPRUEBA", "1");
    g = lc_fopen("\\USR\\velk\\a.dat", "rb", MOD, __LINE__);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(registrado(g));
    EXPECT_STREQ(vio_nombre_fichero(g, nullptr), "\\USR\\velk\\a.dat");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_cajas().find("Se ha intentado abrir dos veces el fichero \\USR\\velk\\a.dat"), std::string::npos);
    lc_fclose(g);
    lc_fclose(f);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

TEST_F(Ficheros, CerradoAEspaldasDeLaTabla)
{
    crea("usr/VELK/A.DAT", 1);
    // A stream closed with the plain fclose leaves a stale entry; when its
    // handle comes round again the entry is reused for the new name.
    FILE *f = lc_fopen_sin_control("\\usr\\VELK\\A.DAT", "rb");
    ASSERT_NE(f, nullptr);
    vio_registra_fichero("\\VIEJO.DAT", f);
    vio_registra_fichero("\\NUEVO.DAT", f);
    EXPECT_STREQ(vio_nombre_fichero(f, nullptr), "\\NUEVO.DAT");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    unidad.pon("ENPRUEBA", "1");
    vio_registra_fichero("\\OTRO.DAT", f);
    EXPECT_NE(prueba_cajas().find("Se ha intentado abrir \\OTRO.DAT en la misma direccion de \\NUEVO.DAT"),
              std::string::npos);
    vio_desregistra_fichero(f);
    EXPECT_FALSE(registrado(f));

    // Closing a stream this layer did not open: warned under ENPRUEBA only,
    // closed all the same.
    plat_caja_reinicia();
    lc_fclose(f);
    EXPECT_NE(prueba_cajas().find("se ha cerrado un fichero no abierto con velkio"), std::string::npos);
    unidad.quita("ENPRUEBA");
    plat_caja_reinicia();
    lc_fclose(lc_fopen_sin_control("\\usr\\VELK\\A.DAT", "rb"));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Ficheros, FicherosAbiertosAlSalir)
{
    crea("usr/VELK/A.DAT", 1);
    auto deja_abiertos = [this]() {
        unidad.pon("ENPRUEBA", "1");
        lc_fopen("\\usr\\VELK\\A.DAT", "rb", MOD, __LINE__);
        lc_fopen("\\usr\\VELK\\B.DAT", "wb", MOD, __LINE__);
        exit(0);
    };
    EXPECT_EXIT(deja_abiertos(), testing::ExitedWithCode(0),
                "ATENCION - No se han cerrado los siguientes ficheros: .*A.DAT .*B.DAT");

    // In a test run the report goes to the message log instead of a box.
    auto deja_abierto_en_prueba = [this]() {
        unidad.pon("ENPRUEBA", "1");
        unidad.pon("VELKTEST", "1");
        lc_fopen("\\usr\\VELK\\A.DAT", "rb", MOD, __LINE__);
        exit(0);
    };
    EXPECT_EXIT(deja_abierto_en_prueba(), testing::ExitedWithCode(0), "");
    std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    EXPECT_NE(log.find("ATENCION - No se han cerrado los siguientes ficheros:\r\n\\usr\\VELK\\A.DAT"),
              std::string::npos);

    // Without ENPRUEBA nothing is said.
    auto sin_enprueba = []() {
        lc_fopen("\\usr\\VELK\\A.DAT", "rb", MOD, __LINE__);
        fprintf(stderr, "fin\n");
        exit(0);
    };
    EXPECT_EXIT(sin_enprueba(), testing::ExitedWithCode(0), "^fin\n$");
}

// ---------------------------------------------------------------- stops

TEST_F(Ficheros, AperturaFallidaPara)
{
    EXPECT_EXIT(lc_fopen("/usr/VELK/NOHAY.DAT", "rb", MOD, 77), testing::ExitedWithCode(4),
                "Error ABRIENDO fichero /usr/VELK/NOHAY.DAT  para rb [|] \\(modulo:prueba "
                "\\(BASICOS\\), linea:77\\)");
    EXPECT_NE(errores().find("\"No such file or directory\" (/usr/VELK/NOHAY.DAT, 0)"), std::string::npos)
        << errores();

    // A file that exists but cannot be opened stops lc_fopen_si_existe too.
    std::filesystem::create_directories(unidad.en("usr/VELK/CARPETA"));
    EXPECT_EXIT(lc_fopen_si_existe("/usr/VELK/CARPETA", "wb"), testing::ExitedWithCode(4),
                "Error ABRIENDO fichero /usr/VELK/CARPETA");
}

TEST_F(Ficheros, LecturaCortaPara)
{
    crea("usr/VELK/TRES.DAT", 3);
    auto lee_diez = []() {
        FILE *f = lc_fopen("/usr/VELK/TRES.DAT", "rb", MOD, 12);
        int32_t v[10];
        lc_fread(v, 4, 10, f, MOD, 13);
        fprintf(stderr, "devuelto\n");
    };
    EXPECT_EXIT(lee_diez(), testing::ExitedWithCode(4),
                "Error LEYENDO 10 elementos de tama.+o 4 en fichero /usr/VELK/TRES.DAT \\(3 leidos\\) [|] "
                "\\(modulo:prueba \\(BASICOS\\), linea:13\\)");
    EXPECT_NE(errores().find("(/usr/VELK/TRES.DAT, 0)"), std::string::npos);

    // A zero-length read into NULL stops only under ENPRUEBA.
    auto nada_a_null = [this]() {
        unidad.pon("ENPRUEBA", "1");
        FILE *f = lc_fopen("/usr/VELK/TRES.DAT", "rb", MOD, 12);
        lc_fread(nullptr, 4, 0, f, MOD, 21);
    };
    EXPECT_EXIT(nada_a_null(), testing::ExitedWithCode(4),
                "Error LEYENDO 0 elementos de tama.+o 4 en fichero /usr/VELK/TRES.DAT a NULL");
}

TEST_F(Ficheros, EscrituraYPosicionFallidasParan)
{
    crea("usr/VELK/SOLO.DAT", 1);
    auto escribe_en_lectura = []() {
        FILE *f = lc_fopen("/usr/VELK/SOLO.DAT", "rb", MOD, 1);
        int32_t v = 7;
        lc_fwrite(&v, 4, 1, f, MOD, 31);
        fflush(f);
    };
    EXPECT_EXIT(escribe_en_lectura(), testing::ExitedWithCode(4),
                "Error ESCRIBIENDO 1 elementos de tama.+o 4 en fichero /usr/VELK/SOLO.DAT [|] "
                "\\(modulo:prueba \\(BASICOS\\), linea:31\\)");
    EXPECT_NE(errores().find("\"Bad file descriptor\" (/usr/VELK/SOLO.DAT, 0)"), std::string::npos)
        << errores();

    auto posiciona_antes_del_principio = []() {
        FILE *f = lc_fopen("/usr/VELK/SOLO.DAT", "rb", MOD, 1);
        lc_fseek(f, -8, SEEK_SET);
    };
    EXPECT_EXIT(posiciona_antes_del_principio(), testing::ExitedWithCode(4),
                "Error de POSICIONAMIENTO en offset -8 \\(0\\) en fichero /usr/VELK/SOLO.DAT");

    auto errores_de_capas_superiores = []() {
        FILE *f = lc_fopen("/usr/VELK/SOLO.DAT", "rb", MOD, 1);
        vio_error_lectura(f);
    };
    EXPECT_EXIT(errores_de_capas_superiores(), testing::ExitedWithCode(4),
                "Error leyendo fichero /usr/VELK/SOLO.DAT");
}

TEST_F(Ficheros, CierreDeFicheroBorradoParaBajoEnprueba)
{
    crea("usr/VELK/EFIMERO.DAT", 1);
    auto borra_y_cierra = [this]() {
        unidad.pon("ENPRUEBA", "1");
        FILE *f = lc_fopen("/usr/VELK/EFIMERO.DAT", "rb", MOD, 1);
        std::filesystem::remove(unidad.en("usr/VELK/EFIMERO.DAT"));
        lc_fclose(f);
    };
    EXPECT_EXIT(borra_y_cierra(), testing::ExitedWithCode(4),
                "Error CERRANDO fichero /usr/VELK/EFIMERO.DAT ya borrado");
}

TEST_F(Ficheros, ParadaDuranteUnInformeNoVuelve)
{
    // While a report is in course (or the program is already ending) a
    // failed open must not hand NULL back: the process ends with 4 at once.
    auto abre_durante_informe = []() {
        error_marca_en_curso();
        FILE *f = lc_fopen("/usr/VELK/NOHAY.DAT", "rb", MOD, 5);
        fprintf(stderr, "devuelto %p\n", static_cast<void *>(f));
        exit(0);
    };
    EXPECT_EXIT(abre_durante_informe(), testing::ExitedWithCode(4), "");
    EXPECT_EQ(errores().find("(/usr/VELK/NOHAY.DAT, 0)"), std::string::npos);
}

// ---------------------------------------------------------------- closing with a size check

TEST_F(Ficheros, CierreComprobandoTamanyo)
{
    FILE *f = lc_fopen("\\usr\\VELK\\T.DAT", "wb", MOD, 1);
    char datos[10] = {};
    lc_fwrite(datos, 1, 10, f, MOD, 2);
    lc_fclose_comprobando_tamanyo(f);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    f = lc_fopen("\\usr\\VELK\\T.DAT", "r+b", MOD, 3);
    lc_fseek(f, 4, SEEK_SET);
    lc_fclose_comprobando_tamanyo(f);                // a warning only
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(prueba_cajas().find(" de tama\xF1o 10 en posici\xF3n 4"), std::string::npos) << prueba_cajas();
    EXPECT_FALSE(registrado(f));
}

// ---------------------------------------------------------------- locks and sharing

TEST_F(Ficheros, BloqueosDeRegiones)
{
    crea("usr/VELK/BLOQ.DAT", 4);
    FILE *a = lc_fopen("\\usr\\VELK\\BLOQ.DAT", "r+b", MOD, 1);
    FILE *b = lc_fopen("\\usr\\VELK\\BLOQ.DAT", "r+b", MOD, 2);

    EXPECT_EQ(lc_bloquea(a, 5, SEEK_SET, 0), CIERTO);         // 0 bytes: byte 5 alone
    EXPECT_EQ(lc_ftell(a), 5);
    EXPECT_EQ(lc_bloquea(b, 5, SEEK_SET, 1), FALSO);
    EXPECT_EQ(lc_bloquea(b, 6, SEEK_SET, 1), CIERTO);
    EXPECT_EQ(lc_bloquea(b, 4, SEEK_SET, 1), CIERTO);
    EXPECT_EQ(lc_bloquea(b, -12, SEEK_END, 2), FALSO);         // bytes 4 and 5
    EXPECT_EQ(lc_ftell(b), 4);
    EXPECT_EQ(lc_desbloquea(a, 5, SEEK_SET, 0), CIERTO);
    EXPECT_EQ(lc_bloquea(b, 5, SEEK_SET, 1), CIERTO);

    // Closing another stream of the same file keeps b's locks.
    FILE *c = lc_fopen("\\usr\\VELK\\BLOQ.DAT", "rb", MOD, 3);
    lc_fclose(c);
    EXPECT_EQ(lc_bloquea(a, 5, SEEK_SET, 1), FALSO);
    lc_fclose(b);
    EXPECT_EQ(lc_bloquea(a, 5, SEEK_SET, 1), CIERTO);
    lc_fclose(a);
}

TEST_F(Ficheros, AperturaCompartidaNiegaEscrituras)
{
    crea("usr/VELK/IDX.DAT", 1);
    BOOL abierto = FALSO;
    FILE *a = lc_fopen_compartido("\\usr\\VELK\\IDX.DAT", "r+b", &abierto, MOD, 1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(abierto, CIERTO);
    EXPECT_TRUE(registrado(a));

    // A second writer is refused quietly; a reader is let in.
    abierto = CIERTO;
    EXPECT_EQ(lc_fopen_compartido("\\usr\\VELK\\IDX.DAT", "r+b", &abierto, MOD, 2), nullptr);
    EXPECT_EQ(abierto, FALSO);
    FILE *r = lc_fopen("\\usr\\VELK\\IDX.DAT", "rb", MOD, 3);
    lc_fclose(r);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    lc_fclose(a);

    a = lc_fopen_compartido("\\usr\\VELK\\IDX.DAT", "r+b", &abierto, MOD, 4);
    EXPECT_EQ(abierto, CIERTO);
    lc_fclose(a);
}

// ---------------------------------------------------------------- free space

TEST_F(Ficheros, EspacioLibre)
{
    double usuario, total, libres;
    ASSERT_EQ(vio_espacio_libre_disco(0, &usuario, &total, &libres), CIERTO);
    struct statvfs sv;
    ASSERT_EQ(statvfs(unidad.actual().c_str(), &sv), 0);
    EXPECT_DOUBLE_EQ(total, static_cast<double>(sv.f_blocks) * static_cast<double>(sv.f_frsize));
    EXPECT_GT(total, 0.0);
    EXPECT_LE(libres, total);
    EXPECT_LE(usuario, libres);
    EXPECT_GT(vio_bytes_libres(3), 0.0);                       // C: is the same drive

    // A drive that cannot be asked gives 0.0, and is not said to be full.
    EXPECT_EQ(vio_espacio_libre_disco(25, &usuario, &total, &libres), FALSO);
    EXPECT_EQ(vio_bytes_libres(25), 0.0);
    errno = 0;
    vio_comprueba_espacio_disco("Y:\\OBRAS\\A.DAT");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A write that failed for want of space is said so, and errno is kept.
    errno = ENOSPC;
    vio_comprueba_espacio_disco("c:\\OBRAS\\A.DAT");
    EXPECT_EQ(errno, ENOSPC);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(plat_caja_mostrada(0)->texto, prueba_aviso(1336, 'C'));
}

TEST_F(Ficheros, FlotantesEscritosYRechazados)
{
    FILE *f = lc_fopen("\\FLOT.BIN", "wb", MOD, __LINE__);
    EXPECT_TRUE(lc_fwrite_floats(0, nullptr, f));   // nothing asked, nothing written
    std::vector<double> v(300);                     // more than one chunk
    for (size_t i = 0; i < v.size(); i++) v[i] = 0.5 * (double)i - 1.0;
    EXPECT_TRUE(lc_fwrite_floats(v.size(), v.data(), f));
    const double malos[][2] = {{1.0, 1e39}, {NAN, 2.0}, {-INFINITY, 0.0}};
    for (const auto &m : malos) {
        std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(lc_fwrite_floats(2, m, f)); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("FLOT.BIN"), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("1200"), std::string::npos) << cajas[0];   // the position: 300 x 4 bytes
    }
    lc_fclose(f);
    std::string b = UnidadPrueba::lee(unidad.en("FLOT.BIN"));
    ASSERT_EQ(b.size(), 1200u);   // nothing of the refused records
    // Value 3 is 0.5: 0x3F000000, little-endian.
    EXPECT_EQ(b.substr(12, 4), std::string("\x00\x00\x00\x3F", 4));
    float ultimo;
    memcpy(&ultimo, b.data() + 1196, 4);
    EXPECT_EQ(ultimo, 148.5f);
}

}  // namespace
