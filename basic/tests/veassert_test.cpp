// Tests of the failed-check, internal-error and warning reports: the record
// in the error log, the box and its answers, the test-run stops, the
// re-entrance guard, and the version and date that the record carries.
// Every test gets a fresh drive with a version file; boxes are answered from
// the queue of the headless box layer.  Stops are death tests.  Most tests
// run as before a program's start-up (no settings read, so no catalog can
// be read and labels are placeholders); the ones that need texts read the
// settings and select the environment catalog as the start-up does, and
// every test leaves the settings and the open catalogs as it found them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <sys/stat.h>

#include "plat_caja.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "prueba_informes.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velktime.h"
#include "version.h"

namespace {

#define MODULO_FUENTE "prueba (BASICOS)"

class Informes : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        internacional_previo_ = Internacional;
        UnidadPrueba::escribe(unidad.en("usr/VELK/version.ins"), "98.1.C\r\n");
    }
    void TearDown() override
    {
        PruebaCajas::TearDown();
        error_desmarca_en_curso();
        unidad.quita("VELK_UNIDAD_C");
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, -1);   // frees the catalogs a test opened
        Internacional = internacional_previo_;
    }
    // What a program's start-up does before its first text.
    static void arranque()
    {
        conf_lee_internacional(NULL);
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
    }

    std::string log() const { return prueba_registro(unidad); }
    std::string log_test() const
    {
        return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    }

    // The running program as the log names it.
    static std::string modulo()
    {
        char linux_ruta[1024], suite[1024];
        EXPECT_EQ(plat_ruta_modulo(linux_ruta, sizeof linux_ruta), 0);
        EXPECT_EQ(plat_ruta_suite(linux_ruta, suite, sizeof suite), 0);
        return suite;
    }
    static std::string programa()
    {
        std::string m = modulo();
        return m.substr(m.find_last_of('\\') + 1);
    }
    // First line of a record whose module date cannot be read.
    static std::string cabecera(const char *version = "98.1.c")
    {
        return "- " + modulo() + " v." + version + " \r\n";
    }

    internacional_t internacional_previo_ = {};
};

// ---------------------------------------------------------------------------
// The log record

TEST_F(Informes, RegistroConYSinFuente)
{
    EXPECT_EQ(error_graba_log("n > 0", "velkio (BASICOS)", 123), 0);
    EXPECT_EQ(error_graba_log("p != NULL", nullptr, 7), 0);
    EXPECT_EQ(log(), cabecera() + "    \"n > 0\" (velkio (BASICOS), 123)\r\n" +
                     cabecera() + "    \"p != NULL\" \r\n");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Informes, RegistroLlevaLaFechaDelProgramaCuandoSePuedeLeer)
{
    // Drive C stands for the file system's root, so the program's own file is
    // on a drive; the log goes to drive D.
    unidad.pon("VELK_UNIDAD_C", "/");
    unidad.pon("VELK_UNIDAD", "D");
    UnidadPrueba::escribe(unidad.raiz() / "D/usr/VELK/version.ins", "98.1.c\n");
    std::filesystem::create_directories(unidad.raiz() / "D/usr/VELK/BRALDEN");

    std::string m = modulo();
    ASSERT_EQ(m.rfind("C:\\", 0), 0u) << m;
    long fecha = tiempo_fecha_fichero(m.c_str());
    ASSERT_NE(fecha, -1);
    time_t t = fecha;
    std::string texto_fecha = tiempo_texto_fecha(&t);

    error_graba_log("x", "velkbin (BASICOS)", 5);
    std::string esperado = "- " + m + " v.98.1.c (" + texto_fecha + ")\r\n" +
                           "    \"x\" (velkbin (BASICOS), 5)\r\n";
    EXPECT_EQ(UnidadPrueba::lee(unidad.raiz() / "D/usr/VELK/BRALDEN/ERRORES.LST"), esperado);
}

TEST_F(Informes, SinFicheroDeVersionElRegistroLlevaLaVersionPorDefectoYNadaMas)
{
    // The version lookup warns about the missing file; inside a log record
    // that warning would log itself again and again.
    std::filesystem::remove(unidad.en("usr/VELK/version.ins"));
    error_graba_log("a", nullptr, 0);
    EXPECT_EQ(log(), cabecera("98.1") + "    \"a\" \r\n");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Informes, SinCarpetaDelLogElRegistroSeOmite)
{
    std::filesystem::remove_all(unidad.en("usr/VELK/BRALDEN"));
    EXPECT_EQ(error_graba_log("a", nullptr, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN")));
}

// ---------------------------------------------------------------------------
// The report text

TEST_F(Informes, TextoLlanoYFormateado)
{
    error_marca_en_curso();   // as inside a report: the catalogs stand aside
    const std::string prog = programa();
    struct Caso {
        const char *fuente;
        const char *mensaje;
        BOOL formateado;
        std::string esperado;
    } casos[] = {
        {"velkio (BASICOS)", nullptr, FALSO,
         "msg1996\n\nmsg1997: a < b\nmsg1998: velkio (BASICOS)\nmsg1999:    42\nmsg2021: " + prog +
             "\n"},
        {nullptr, "Falta el fichero", FALSO, "msg1996\n\nmsg1997: a < b\n\nFalta el fichero"},
        {"velkio (BASICOS)", "m", CIERTO,
         "\x03\x0Fmsg1996\n\nmsg1997: \x03\x10" "a < b\x03\xFF\n"
         "\x03\x0Fmsg1998: \x03\x10velkio (BASICOS)\x03\xFF\n"
         "\x03\x0Fmsg1999: \x03\x10   42\x03\xFF\n"
         "\x03\x0Fmsg2021: \x03\x10" + prog + "\x03\xFF\n\nm"},
    };
    for (const Caso &c : casos) {
        char *t = error_texto("a < b", c.fuente, 42, c.mensaje, c.formateado);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(std::string(t), c.esperado);
        cad_libera(t);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// ---------------------------------------------------------------------------
// The box and its answers

TEST_F(Informes, OmitirVuelveYLimpiaLaGuarda)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    int x = 0;
    ASERTO(x == 1);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    const plat_caja_registro_t *c = plat_caja_mostrada(0);
    EXPECT_EQ(c->botones, PLAT_MB_ANULAR_REINTENTAR_OMITIR);
    EXPECT_EQ(c->icono, PLAT_MB_ERROR);
    EXPECT_STREQ(c->titulo, "");
    EXPECT_NE(strstr(c->texto, "msg1997: x == 1\n"), nullptr);
    EXPECT_NE(strstr(c->texto, "msg1998: prueba (BASICOS)\n"), nullptr);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_ERROR);
    EXPECT_FALSE(error_en_curso());
    EXPECT_NE(log().find("    \"x == 1\" (prueba (BASICOS), "), std::string::npos);

    // The guard is clear: the next check is reported again.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    ERROR_INTERNO();
    EXPECT_EQ(plat_caja_num_mostradas(), 2);
}

// A worker thread's reports are held, not shown: the check goes on as an
// Ignore would and writes no record; the thread that started it shows them
// afterwards in the order they were held, each as it would have been shown.
static void muestra_llamada(const char *texto) { plat_caja_mensaje(texto, "llamada", PLAT_MB_OK, PLAT_MB_EXCLAMACION); }

TEST_F(Informes, LosInformesDeUnHiloQueRetieneSeMuestranDespuesEnSuOrden)
{
    error_retenidos_t *r = error_retenidos_crea();
    int seguido = 0;
    std::thread hilo([&] {
        error_retiene_en_hilo(r);
        int x = 0;
        ASERTO(x == 1);
        aviso_interno("aviso %d de %s", FALSO, 7, "P3");
        error_muestra_o_retiene(muestra_llamada, "el servicio");
        seguido = 1;
        error_retiene_en_hilo(NULL);
    });
    hilo.join();
    EXPECT_EQ(seguido, 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_EQ(log().find("x == 1"), std::string::npos);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    error_muestra_retenidos(r);
    ASSERT_EQ(plat_caja_num_mostradas(), 3);
    EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, "msg1997: x == 1\n"), nullptr);
    EXPECT_EQ(plat_caja_mostrada(0)->botones, PLAT_MB_ANULAR_REINTENTAR_OMITIR);
    EXPECT_STREQ(plat_caja_mostrada(1)->texto, "aviso 7 de P3");
    EXPECT_STREQ(plat_caja_mostrada(2)->texto, "el servicio");
    EXPECT_STREQ(plat_caja_mostrada(2)->titulo, "llamada");
    EXPECT_NE(log().find("    \"x == 1\" (prueba (BASICOS), "), std::string::npos);
    error_muestra_retenidos(r);   // shown once: the list is empty now
    EXPECT_EQ(plat_caja_num_mostradas(), 3);
    error_retenidos_libera(r);
    // this thread holds nothing: its own reports are shown at once
    error_muestra_o_retiene(muestra_llamada, "ahora");
    EXPECT_EQ(plat_caja_num_mostradas(), 4);
}

TEST_F(Informes, ReintentarMuestraLaMismaCaja)
{
    plat_caja_encola_respuesta(PLAT_ID_REINTENTAR);
    plat_caja_encola_respuesta(PLAT_ID_REINTENTAR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    error_interno_msg("v", "velkarr (BASICOS)", 9, "detalle", FALSO);
    ASSERT_EQ(plat_caja_num_mostradas(), 3);
    for (int i = 1; i < 3; i++) EXPECT_STREQ(plat_caja_mostrada(i)->texto, plat_caja_mostrada(0)->texto);
    EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, "\n\ndetalle"), nullptr);
    // One report, one record, whatever the number of boxes.
    EXPECT_EQ(log(), cabecera() + "    \"v\" (velkarr (BASICOS), 9)\r\n");
}

TEST_F(Informes, SinFuenteLaCajaNoNombraFuenteLineaNiPrograma)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    error_interno("e", nullptr, 3);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_STREQ(plat_caja_mostrada(0)->texto, "msg1996\n\nmsg1997: e\n");
}

TEST_F(Informes, LaCajaSeMuestraEnElJuegoAnsi)
{
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    error_interno("a\xA4o", nullptr, 0);   // "año" in the OEM code page
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(strstr(plat_caja_mostrada(0)->texto, "a\xF1o"), nullptr);
    EXPECT_NE(log().find("\"a\xA4o\""), std::string::npos);   // the log keeps OEM
}

TEST_F(Informes, AnularTerminaConCodigo4)
{
    EXPECT_EXIT(
        {
            plat_caja_encola_respuesta(PLAT_ID_ANULAR);
            ERROR_INTERNO();
        },
        testing::ExitedWithCode(4), "");
    EXPECT_NE(log().find("    \"\" (prueba (BASICOS), "), std::string::npos);
}

TEST_F(Informes, InformeDuranteOtroInformeSeIgnora)
{
    error_marca_en_curso();
    error_interno("dentro", "velkmsg (BASICOS)", 1);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_EQ(log(), "");
}

TEST_F(Informes, TrasErrorSalirUnaComprobacionEnLaSalidaNoHaceNada)
{
    // error_salir is the normal exit: the handler runs, and its failed check
    // is swallowed by the guard (no box, whose Abort would exit from exit).
    static std::string marca;
    marca = unidad.en("manejador.txt").string();
    EXPECT_EXIT(
        {
            atexit([] {
                error_interno("en la salida", "velkio (BASICOS)", 1);
                UnidadPrueba::escribe(marca, std::to_string(plat_caja_num_mostradas()));
            });
            error_salir(3);
        },
        testing::ExitedWithCode(3), "");
    EXPECT_EQ(UnidadPrueba::lee(marca), "0");
    EXPECT_EQ(log(), "");
}

// ---------------------------------------------------------------------------
// Test runs

TEST_F(Informes, EnPruebaSinPararLaComprobacionTerminaSinCaja)
{
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "1");
            error_interno("t", "velkbin (BASICOS)", 77);
            exit(0);   // not reached
        },
        testing::ExitedWithCode(4), "^$");   // no box is traced on stderr
    EXPECT_EQ(log_test(), cabecera() + "    \"t\" (velkbin (BASICOS), 77)\r\n");
    EXPECT_EQ(log(), "");
}

TEST_F(Informes, EnPruebaConPararteLaCajaSeMuestraYElLogEsElDePrueba)
{
    unidad.pon("VELKTEST", "");
    unidad.pon("PARARTEST", "");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    error_interno("t", nullptr, 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_EQ(log_test(), cabecera() + "    \"t\" \r\n");
    EXPECT_EQ(log(), "");
}

TEST_F(Informes, AvisoEnPruebaTerminaConCodigo4)
{
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "1");
            aviso_interno("Aviso %d", FALSO, 5);
            exit(0);
        },
        testing::ExitedWithCode(4), "^$");
    EXPECT_EQ(log_test(), cabecera() + "    \"Aviso 5\" \r\n");
}

// ---------------------------------------------------------------------------
// Warnings and questions

TEST_F(Informes, AvisoFormateadoRegistradoYMostrado)
{
    EXPECT_EQ(aviso_interno_entorno("Fichero %s: %d errores\n", "A.DAT", 3), 1);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    const plat_caja_registro_t *c = plat_caja_mostrada(0);
    EXPECT_STREQ(c->texto, "Fichero A.DAT: 3 errores\n");
    EXPECT_EQ(c->botones, PLAT_MB_OK);
    EXPECT_EQ(c->icono, PLAT_MB_EXCLAMACION);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_EXCLAMACION);
    EXPECT_EQ(log(), cabecera() + "    \"Fichero A.DAT: 3 errores\r\n\" \r\n");
}

TEST_F(Informes, AvisoLargoSeCortaA2047)
{
    std::string largo(5000, 'x');
    aviso_interno("<%s>", FALSO, largo.c_str());
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    const std::string mostrado = plat_caja_mostrada(0)->texto;
    EXPECT_EQ(mostrado, "<" + std::string(2046, 'x'));
    EXPECT_NE(log().find("\"<" + std::string(2046, 'x') + "\" \r\n"), std::string::npos);
}

TEST_F(Informes, PreguntaSiVuelveYNoTermina)
{
    plat_caja_encola_respuesta(PLAT_ID_SI);
    pregunta_interna_o_salir(6, "Seguir con %s?", FALSO, "la obra");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_STREQ(plat_caja_mostrada(0)->texto, "Seguir con la obra?");
    EXPECT_EQ(plat_caja_mostrada(0)->botones, PLAT_MB_SINO);
    EXPECT_EQ(plat_caja_mostrada(0)->icono, PLAT_MB_PREGUNTA);
    EXPECT_EQ(plat_ultimo_pitido(), PLAT_PITIDO_PREGUNTA);

    EXPECT_EXIT(
        {
            plat_caja_encola_respuesta(PLAT_ID_NO);
            pregunta_interna_o_salir(6, "Seguir?", FALSO);
        },
        testing::ExitedWithCode(6), "");
    EXPECT_EXIT(aviso_interno_y_salir(9, "Fin", CIERTO), testing::ExitedWithCode(9), "");
}

TEST_F(Informes, AvisoDuranteUnInformeSeMuestraEncima)
{
    error_marca_en_curso();
    aviso_interno("encima", FALSO);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);
}

// ---------------------------------------------------------------------------
// Graphic handlers (a process may register them only once: child processes)

static int s_errores_graficos = 0;
static int s_avisos_graficos = 0;

static int error_grafico(const char *expresion, const char *, int, const char *mensaje, BOOL entorno)
{
    s_errores_graficos++;
    return (strcmp(expresion, "g") == 0 && mensaje != nullptr && strcmp(mensaje, "#12#") == 0 &&
            entorno)
               ? 0
               : 1;
}

static BOOL aviso_grafico(const char *formato, BOOL, BOOL pregunta, va_list args)
{
    s_avisos_graficos++;
    return (strcmp(formato, "%d") == 0 && va_arg(args, int) == 8 && pregunta) ? FALSO : CIERTO;
}

TEST_F(Informes, ManejadoresGraficosTomanElInforme)
{
    EXPECT_EXIT(
        {
            error_registra_funciones_graficas(error_grafico, aviso_grafico);
            // The message reaches the handler with its tokens.
            if (error_interno_msg("g", "x (BASICOS)", 1, "#12#", CIERTO) != 0) exit(5);
            if (s_errores_graficos != 1 || plat_caja_num_mostradas() != 0) exit(6);
            pregunta_interna_o_salir(3, "%d", FALSO, 8);   // the handler answers No
            exit(0);
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(Informes, SegundoRegistroEsComprobacionFallida)
{
    EXPECT_EXIT(
        {
            error_registra_funciones_graficas(error_grafico, aviso_grafico);
            error_registra_funciones_graficas(error_grafico, aviso_grafico);
            // Both refusals reach the registered handler (no system box).
            exit(s_errores_graficos == 2 && plat_caja_num_mostradas() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            plat_caja_encola_respuesta(PLAT_ID_OMITIR);
            aviso_registra_funcion_grafica(nullptr);
            exit(plat_caja_num_mostradas() == 1 &&
                         strstr(plat_caja_mostrada(0)->texto, "(aviso_grafico) != NULL")
                     ? 0
                     : 1);
        },
        testing::ExitedWithCode(0), "");
}

// ---------------------------------------------------------------------------
// What the record is made of: the version file and the date text

TEST_F(Informes, VersionDelPrograma)
{
    arranque();   // the missing-file warning is expanded from the current catalog
    struct Caso {
        const char *contenido;
        const char *version;
    } casos[] = {
        {"98.1.C\r\notra\r\n", "98.1.c"},
        {"99.2.b\n", "99.2.b"},
        {"98.1.c\x1A", "98.1.c"},
        {"98.1\r\n", "98.1"},
        {"", "98.1"},
    };
    for (const Caso &c : casos) {
        UnidadPrueba::escribe(unidad.en("usr/VELK/version.ins"), c.contenido);
        char *v = ver_version_programa();
        EXPECT_STREQ(v, c.version) << c.contenido;
        cad_libera(v);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    std::filesystem::remove(unidad.en("usr/VELK/version.ins"));
    char *v = ver_version_programa();
    EXPECT_STREQ(v, "98.1");
    cad_libera(v);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);   // the warning about the missing file
    char esperado[512];
    snprintf(esperado, sizeof esperado, msg_texto(MSG_CATALOGO_ENTORNO, 235), "\\usr\\velk\\version.ins");
    cad_oem_a_ansi(esperado, 1);
    EXPECT_STREQ(plat_caja_mostrada(0)->texto, esperado);
}

TEST_F(Informes, TextoDeFechaYFechaDeFichero)
{
    EntornoPrueba tz("TZ", "UTC");
    tzset();
    time_t t = 883645500;   // Thursday 1 January 1998, 09:05 UTC
    EXPECT_STREQ(tiempo_texto_fecha(&t), "Jue  1 Ene 1998   9:05");
    t = 1703980740;   // Sunday 30 December 2023, 23:59
    EXPECT_STREQ(tiempo_texto_fecha(&t), "Sab 30 Dic 2023  23:59");
    tz.devuelve();
    tzset();

    EXPECT_EQ(tiempo_fecha_fichero("\\usr\\VELK\\NOESTA.DAT"), -1);
    UnidadPrueba::escribe(unidad.en("usr/VELK/OBRA.DAT"), "x");
    struct stat st;
    ASSERT_EQ(stat(unidad.en("usr/VELK/OBRA.DAT").c_str(), &st), 0);
    EXPECT_EQ(tiempo_fecha_fichero("\\USR\\velk\\obra.dat"), static_cast<long>(st.st_mtime));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// ---------------------------------------------------------------------------
// The catalog texts of a report, before the catalogs can be read

TEST_F(Informes, TextosDeCatalogo)
{
    EXPECT_STREQ(msg_texto(MSG_CATALOGO_ENTORNO, 0xFFFF), "msg?????");
    error_marca_en_curso();   // in a report a missing catalog stands aside
    EXPECT_STREQ(msg_texto(MSG_CATALOGO_ENTORNO, 1997), "msg1997");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    error_desmarca_en_curso();

    // Outside a report a missing catalog stops as a failed open does; a base
    // without a drive is read from the program's drive.
    EXPECT_EXIT(msg_texto(MSG_CATALOGO_ENTORNO, 5), testing::ExitedWithCode(4), "ENTORNO.t00");
    EXPECT_NE(log().find("(C:/usr/VELK/BRALDEN/ENTORNO.t00, 0)"), std::string::npos) << log();

    // A number beyond the catalog's count is warned about.  The catalog: a
    // count, then {unused byte, 16-bit length, text} for texts 0 to 2.
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ENTORNO.t00"),
                          std::string("\x03\0\0\0" "\0\0\0" "\0\x03\0uno" "\0\x03\0dos", 19));
    EXPECT_STREQ(msg_texto(MSG_CATALOGO_ENTORNO, 2), "dos");
    EXPECT_STREQ(msg_texto(MSG_CATALOGO_ENTORNO, 0), "");
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    EXPECT_STREQ(msg_texto(MSG_CATALOGO_ENTORNO, 3), "msg3");
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_STREQ(plat_caja_mostrada(0)->texto, "No existe el mensaje numero 3");
}

TEST_F(Informes, LogDeMensajesDePrueba)
{
    unidad.pon("VELKTEST", "");
    msg_graba_log_test("uno\ndos");
    msg_graba_log_test("tres");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")),
              "MENSAJE:\r\nuno\r\ndos\r\nMENSAJE:\r\ntres\r\n");
    unidad.quita("VELKTEST");
    EXPECT_EXIT(msg_graba_log_test("x"), testing::ExitedWithCode(4), "getenv");   // Abort
}

}  // namespace
