// prueba_informes.h - message boxes, the error log and the placeholder
// catalog in the tests of the basic and geometry folders.
//
// The suite reports a failed check or a warning in a message box, answered
// here from the queue of the headless box layer (an empty queue answers
// Abort and ends the program), and logs failed checks in ERRORES.LST of the
// drive.  The helpers answer boxes with Ignore, so that a test also sees what
// the call does afterwards, read back the texts of the boxes and count the
// records of the log.  The placeholder environment catalog holds "msg" + n
// as its text n, so that a text shows which number it came from.
//
// Fixtures: PruebaCajas gives each test its own drive (`unidad`) and an empty
// box record at its start and at its end.  On top of it PruebaRegistro reads
// the error log and counts its reports, PruebaVersion writes the
// installation's version file, PruebaArranque reads the international
// settings as a program's start-up does, PruebaCatalogo writes the
// placeholder catalog and PruebaCatalogoActual also makes it the current
// catalog for the test.  A fixture that overrides SetUp or TearDown calls its
// base's.
//
// Tests of the platform folder link no basic library: they include
// prueba_unidad.h only.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plat_caja.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- answering boxes */

// The next n boxes are answered with Ignore.
inline void prueba_omite(int n)
{
    for (int i = 0; i < n; i++)
        plat_caja_encola_respuesta(PLAT_ID_OMITIR);
}

// Runs f from an empty box record with `omisiones` Ignore answers queued; the
// texts of the boxes f showed.  The record is empty again afterwards.
inline std::vector<std::string> prueba_informes(const std::function<void()> &f, int omisiones = 16)
{
    plat_caja_reinicia();
    prueba_omite(omisiones);
    f();
    std::vector<std::string> textos;
    for (int i = 0; i < plat_caja_num_mostradas(); i++)
        textos.push_back(plat_caja_mostrada(i)->texto);
    plat_caja_reinicia();
    return textos;
}

/* ---------------------------------------------------------------- reading boxes */

// Text of box i, "" when there is none.
inline std::string prueba_caja(int i)
{
    const plat_caja_registro_t *r = plat_caja_mostrada(i);
    return r != nullptr ? r->texto : "";
}

// True when box i was shown and its text holds `texto`.
inline bool prueba_caja_nombra(int i, const std::string &texto)
{
    const plat_caja_registro_t *r = plat_caja_mostrada(i);
    return r != nullptr && std::string(r->texto).find(texto) != std::string::npos;
}

// Number of the boxes shown so far whose text holds `texto`.
inline int prueba_cajas_con(const std::string &texto)
{
    int n = 0;
    for (int i = 0; i < plat_caja_num_mostradas(); i++)
        if (std::string(plat_caja_mostrada(i)->texto).find(texto) != std::string::npos)
            n++;
    return n;
}

// True when some box shown so far holds `texto`.
inline bool prueba_informado(const std::string &texto) { return prueba_cajas_con(texto) > 0; }

// Texts of the boxes shown so far, each followed by a line feed.
inline std::string prueba_cajas()
{
    std::string r;
    for (int i = 0; i < plat_caja_num_mostradas(); i++)
        r += std::string(plat_caja_mostrada(i)->texto) + "\n";
    return r;
}

// Matches the text of a report box whose expression line is `expresion`.
inline ::testing::Matcher<std::string> Informe(const std::string &expresion)
{
    return ::testing::HasSubstr(": " + expresion + "\n");
}

// The box text of warning n: the environment catalog's text filled with the
// arguments, in the code page of the boxes.  n is an int, the last named
// parameter before the arguments being of a type that is not promoted.
inline std::string prueba_aviso(int n, ...)
{
    char t[1024];
    va_list args;
    va_start(args, n);
    vsnprintf(t, sizeof t, msg_texto(MSG_CATALOGO_ENTORNO, static_cast<uint16_t>(n)), args);
    va_end(args);
    cad_oem_a_ansi(t, 1);
    return t;
}

// The text of a heap string, which is freed; "<NULL>" for none.
inline std::string prueba_toma(char *s)
{
    std::string r = s != nullptr ? s : "<NULL>";
    if (s != nullptr) cad_libera(s);
    return r;
}

/* ---------------------------------------------------------------- the error log */

inline std::string prueba_registro(const UnidadPrueba &u)
{
    return UnidadPrueba::lee(u.en("usr/VELK/BRALDEN/ERRORES.LST"));
}

// True when the error log of the drive holds a report whose expression is
// exactly `expresion`.
inline bool prueba_registrado(const UnidadPrueba &u, const std::string &expresion)
{
    return prueba_registro(u).find("\"" + expresion + "\"") != std::string::npos;
}

// Records of a log text whose expression is exactly `expresion`; with a
// source text ("plano3d (GEOM3D)") only those of that source.
inline int prueba_cuenta_informes(const std::string &registro, const std::string &expresion,
                                  const std::string &fuente = "")
{
    std::string buscado = "\"" + expresion + "\"";
    if (!fuente.empty()) buscado += " (" + fuente + ", ";   // the line number follows
    int n = 0;
    for (size_t p = registro.find(buscado); p != std::string::npos; p = registro.find(buscado, p + 1)) n++;
    return n;
}

/* ---------------------------------------------------------------- the test-run messages log */

// The one-button boxes that f shows in a test run (VELKTEST set meanwhile):
// the text the run's messages log gained, "" when none.  A warning box in
// that run ends the program instead.
inline std::string prueba_mensajes_test(UnidadPrueba &u, const std::function<void()> &f)
{
    const std::filesystem::path lst = u.en("usr/VELK/BRALDEN/MENSAJES.LST");
    std::filesystem::remove(lst);
    u.pon("VELKTEST", "1");
    f();
    u.quita("VELKTEST");
    return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
}

/* ---------------------------------------------------------------- the placeholder catalog */

// Writes the catalog named (in the messages folder) of the current language
// with n texts, text i being "msg" + i save those that `propios` gives; the
// environment catalog by default.
inline void prueba_escribe_catalogo(const UnidadPrueba &u, const char *catalogo, uint32_t n,
                                       const std::map<uint32_t, std::string> &propios = {})
{
    std::string c;
    for (int i = 0; i < 4; i++) c += char((n >> (8 * i)) & 0xFF);
    for (uint32_t i = 0; i < n; i++) {
        auto p = propios.find(i);
        std::string t = p != propios.end() ? p->second : "msg" + std::to_string(i);
        c += '\0';
        c += char(t.size() & 0xFF);
        c += char(t.size() >> 8);
        c += t;
    }
    char nombre[64];
    snprintf(nombre, sizeof nombre, "usr/VELK/BRALDEN/%s.t%02d", catalogo,
             Internacional.idioma < 0 ? 0 : int(Internacional.idioma));
    UnidadPrueba::escribe(u.en(nombre), c);
}
inline void prueba_escribe_catalogo_entorno(const UnidadPrueba &u, uint32_t n = 2300,
                                            const std::map<uint32_t, std::string> &propios = {})
{
    prueba_escribe_catalogo(u, "ENTORNO", n, propios);
}

/* ---------------------------------------------------------------- fixtures */

// Each test on a drive of its own, the box record empty at its start and end.
class PruebaCajas : public ::testing::Test {
protected:
    void SetUp() override { plat_caja_reinicia(); }
    void TearDown() override { plat_caja_reinicia(); }

    UnidadPrueba unidad;
};

// Tests that expect reports queue Ignore answers and count the records the
// reports left in the log; an unexpected report gets Abort.
class PruebaRegistro : public PruebaCajas {
protected:
    // fuente, when given, limits the count to the reports of that source text.
    explicit PruebaRegistro(std::string fuente = "") : fuente_(std::move(fuente)) {}

    static void ignora_informes(int n = 20) { prueba_omite(n); }
    // The error log of the test's drive.
    std::string registro() const { return prueba_registro(unidad); }
    // Reports logged with exactly this expression.
    int informes(const std::string &expresion) const
    {
        return prueba_cuenta_informes(registro(), expresion, fuente_);
    }

private:
    std::string fuente_;
};

// The drive holds the installation's version file, which every report reads.
class PruebaVersion : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        UnidadPrueba::escribe(unidad.en("usr/VELK/version.ins"), "98.1.a\r\n");
    }
};

// The settings read as at a program's start: texts in the settings' language.
class PruebaArranque : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        conf_lee_internacional(NULL);
    }
};

// The placeholder environment catalog written on the test's drive before
// each test, from which reports and texts take their labels.
class PruebaCatalogo : public PruebaCajas {
protected:
    explicit PruebaCatalogo(uint32_t num_textos = 2300, std::map<uint32_t, std::string> propios = {})
        : num_textos_(num_textos), propios_(std::move(propios))
    {
    }
    void SetUp() override
    {
        PruebaCajas::SetUp();
        prueba_escribe_catalogo_entorno(unidad, num_textos_, propios_);
        // The message module keeps every catalog it read for the program's
        // life; one an earlier test of the binary read from its own drive
        // would stand for this one's.  Let go of them (a change of language
        // does), so the next lookup reads this test's catalog.
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, -1);
    }

private:
    uint32_t num_textos_;
    std::map<uint32_t, std::string> propios_;
};

// The placeholder catalog made the current catalog for the length of a test.
class PruebaCatalogoActual : public PruebaCatalogo {
protected:
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, static_cast<int16_t>(Internacional.idioma));
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, static_cast<int16_t>(Internacional.idioma));
        PruebaCatalogo::TearDown();
    }
};
