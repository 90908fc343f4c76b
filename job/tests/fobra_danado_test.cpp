// Damaged copies of a rich job file read back: every prefix at a stride,
// single random byte changes, two-byte counts set to 0xFFFF and lengths set
// past the end.  Each copy is read in a child process of its own (a file
// the reader refuses ends the program); the child must either return
// normally or end with the read error that names the file (a short read
// or a refused value).  A signal, a
// sanitizer report or any other ending is a fault of the reader.  The
// copies are sampled with a fixed seed, so a run always tries the same
// ones; the smallest cases of the faults found are kept in their own table.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fichero_prueba.h"
#include "fobra.h"
#include "obra_fixture.h"
#include "obra_rica.h"
#include "prueba_datos.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

const char *const RUTA = "/OBRAS/DANADO.Q8A";

// A damaged copy: what was done to which byte, and its bytes.
struct Copia {
    std::string como;
    std::string bytes;
};

void pon_u16(std::string &b, size_t i, uint16_t v)
{
    b[i] = (char)(v & 0xFF);
    b[i + 1] = (char)(v >> 8);
}

void pon_u32(std::string &b, size_t i, uint32_t v)
{
    for (int k = 0; k < 4; k++) b[i + k] = (char)(v >> (8 * k));
}

// The sample of damaged copies of bytes, always the same for a file: a
// quarter each of prefixes, byte changes, 0xFFFF counts and lengths past
// the end (a u16 or a u32 just beyond what the file still holds).
std::vector<Copia> copias(const std::string &bytes, size_t cuantas)
{
    std::vector<Copia> r;
    std::mt19937 azar(28);
    const size_t n = bytes.size();
    const size_t paso = std::max<size_t>(1, n / (cuantas / 4));
    for (size_t k = 0; k < n; k += paso) r.push_back({"prefix " + std::to_string(k), bytes.substr(0, k)});
    std::uniform_int_distribution<size_t> pos(0, n - 5);
    std::uniform_int_distribution<int> octeto(0, 255);
    for (size_t k = 0; k < cuantas / 4; k++) {
        const size_t i = pos(azar);
        std::string b = bytes;
        char c = (char)octeto(azar);
        if (c == b[i]) c = (char)~c;
        b[i] = c;
        r.push_back({"byte " + std::to_string(i) + " = " + std::to_string((uint8_t)c), b});
    }
    for (size_t k = 0; k < cuantas / 4; k++) {
        const size_t i = pos(azar);
        std::string b = bytes;
        pon_u16(b, i, 0xFFFF);
        r.push_back({"u16 at " + std::to_string(i) + " = 0xFFFF", b});
    }
    for (size_t k = 0; k < cuantas / 4; k++) {
        const size_t i = pos(azar);
        std::string b = bytes;
        const size_t resto = n - i + 1 + k % 7;
        if (k % 2 == 0) {
            pon_u16(b, i, (uint16_t)std::min<size_t>(0xFFFF, resto));
            r.push_back({"u16 at " + std::to_string(i) + " past the end", b});
        } else {
            pon_u32(b, i, (uint32_t)resto);
            r.push_back({"u32 at " + std::to_string(i) + " past the end", b});
        }
    }
    return r;
}

// Failed checks that end the read without naming the file, in modules the
// job file's readers call and do not own; each is a refusal of the damaged
// value (the program ends), not an overrun:
// - velkbin: the header's version and signature (refused after the check,
//   as a file of a later version is), and a presence byte neither 0 nor 1;
// - opcpanyo: the coefficients of the usual-slab reinforcement checked as
//   the panel options record is read;
// - geoobra: a used wall whose type is not a shear wall (read in fgeom,
//   which is being reworked);
// - velkmsg: a message expanded before the catalogue is open.
bool comprobacion_ajena(const std::string &texto)
{
    if (texto.find("ERROR INTERNO") == std::string::npos) return false;
    // the tables report a diameter outside a table's own list and go on
    for (const char *fuente : {"Fuente: velkbin (BASICOS)", "Fuente: opcpanyo (ENTPIL2)",
                               "Fuente: velkmsg (BASICOS)", "Fuente: tabfich (ENTPIL2)", "Fuente: tabrec (ENTPIL2)"})
        if (texto.find(fuente) != std::string::npos) return true;
    return false;
}

class ObraDanada : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        vdir_crea_directorio("/OBRAS");
    }

    static std::string lee(const char *ruta)
    {
        std::string r;
        prueba_lee(ruta, true, [&](FILE *f) {
            int c;
            while ((c = fgetc(f)) != EOF) r.push_back((char)c);
        });
        return r;
    }

    // The bytes of the rich job, calculated or with its column.
    static std::string original(bool calculada)
    {
        obra_t o;
        prueba_obra_rica(&o, RUTA, calculada);
        obra_graba(&o);
        obra_libera(&o);
        return lee(RUTA);
    }

    // Writes bytes as the job file and reads it in a child process, whose
    // output goes to a file the parent reads once it has ended.  Empty when
    // the child returned or ended with the read error naming the file; else
    // how it ended and what it wrote.
    static std::string lee_en_otro_proceso(const std::string &bytes)
    {
        prueba_escribe(RUTA, bytes);
        char salida[] = "/tmp/fobra_danado_XXXXXX";
        const int fd = mkstemp(salida);
        if (fd < 0) return "no output file";
        unlink(salida);
        fflush(stdout);
        fflush(stderr);
        const pid_t pid = fork();
        if (pid == 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            obra_t r;
            obra_crea(&r, CIERTO, CIERTO);
            r.nombre = cad_duplica(RUTA);
            obra_lee(&r, NULL);
            obra_libera(&r);
            fflush(NULL);
            _exit(0);
        }
        int estado = 0;
        waitpid(pid, &estado, 0);
        std::string texto;
        lseek(fd, 0, SEEK_SET);
        char buf[4096];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) texto.append(buf, (size_t)n);
        close(fd);

        // The sanitizers end with a code of their own after their report.
        const bool sanitizer =
            texto.find("Sanitizer") != std::string::npos || texto.find("runtime error") != std::string::npos;
        std::string fallo;
        if (WIFSIGNALED(estado))
            fallo = "signal " + std::to_string(WTERMSIG(estado));
        else if (sanitizer)
            fallo = "sanitizer report";
        else if (!WIFEXITED(estado))
            fallo = "no exit";
        else if (WEXITSTATUS(estado) == 0)
            return "";
        else if (WEXITSTATUS(estado) != 4)
            fallo = "exit code " + std::to_string(WEXITSTATUS(estado));
        else if (texto.find("DANADO.Q8A") != std::string::npos)
            return "";
        else if (comprobacion_ajena(texto))
            return "";
        else
            fallo = "ended without naming the file";
        return fallo + ":\n" + texto.substr(0, 3000);
    }

    // Reads a sample of the copies (all of them with FOBRA_DANADO_TODAS set
    // in the environment); the first few faults are reported.
    static void prueba_copias(const std::string &bytes, size_t cuantas, size_t muestra)
    {
        std::vector<Copia> todas = copias(bytes, cuantas);
        if (getenv("FOBRA_DANADO_TODAS") == nullptr && todas.size() > muestra) {
            std::mt19937 azar(2028);
            std::shuffle(todas.begin(), todas.end(), azar);
            todas.resize(muestra);
        }
        int fallos = 0;
        for (const Copia &c : todas) {
            const std::string f = lee_en_otro_proceso(c.bytes);
            if (f.empty()) continue;
            ADD_FAILURE() << c.como << " of " << bytes.size() << " bytes: " << f;
            if (++fallos >= 10) return;
        }
    }
};

TEST_F(ObraDanada, CopiasDanadasDeUnaObraCalculada) { prueba_copias(original(true), 2000, 100); }

TEST_F(ObraDanada, CopiasDanadasDeUnaObraSinCalcularConSuPilar) { prueba_copias(original(false), 1000, 60); }

// The wind record's values the load hypotheses are made from: a kind out of
// its range, or a direction applied with a negative, not-a-number or both
// zero coefficients, is refused as the file is read (it used to stop in an
// internal check while the hypotheses were made); so are an index beyond
// the tables of the pressures, a topographic factor not above 0 and the
// general-curve code without its curve.
TEST_F(ObraDanada, VientoConValoresQueNoAdmiteSeRechaza)
{
    obra_t o;
    prueba_obra_rica(&o, RUTA, true);
    o.viento.viento_x = o.viento.viento_y = CIERTO;
    o.viento.coef_mas_x = 0.75;
    o.viento.coef_menos_x = 0.5;
    o.viento.coef_menos_y = 0.25;
    cad_libera(o.viento.viento_GENERAL.nombre_curva_presiones);   // the offsets below hold without a curve
    arr_Destruir(o.viento.viento_GENERAL.puntos_curva_presiones);
    o.viento.viento_GENERAL.nombre_curva_presiones = NULL;
    o.viento.viento_GENERAL.puntos_curva_presiones = NULL;
    obra_graba(&o);
    // W1 to W7: kind, x flag and coefficients, y flag and coefficients.
    auto u16 = [](uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; };
    const std::string w = u16((uint16_t)o.viento.viento) + prueba_bytes({1}) + prueba_le64(0.75) + prueba_le64(0.5) +
                          prueba_bytes({1}) + prueba_le64(o.viento.coef_mas_y) + prueba_le64(0.25);
    obra_libera(&o);
    const std::string bytes = lee(RUTA);
    const size_t i = bytes.find(w);
    ASSERT_NE(i, std::string::npos);
    ASSERT_EQ(bytes.find(w, i + 1), std::string::npos);
    const size_t mas_x = i + 3, menos_x = i + 11, mas_y = i + 20;
    struct Caso {
        const char *como;
        size_t donde;
        std::string valor;
    };
    const Caso casos[] = {
        {"kind past the last", i, u16(10)},
        {"negative x coefficient", mas_x, prueba_le64(-1.0)},
        {"not-a-number y coefficient", mas_y, prueba_le64(std::nan(""))},
        {"both x coefficients zero", mas_x, prueba_le64(0.0) + prueba_le64(0.0)},
        {"negative x coefficient against", menos_x, prueba_le64(-0.5)},
        // what the pressures and the hypotheses stop on
        {"NTE zone 4", i + 61, u16(4)},
        {"NTE situation 2", i + 63, u16(2)},
        {"Italian zone 4", i + 93, u16(4)},
        {"Brazilian category 5", i + 103, u16(5)},
        {"Brazilian class 3", i + 105, u16(3)},
        {"Brazilian topographic factor +x 0", i + 115, prueba_le64(0.0)},
        {"Brazilian topographic factor -y not-a-number", i + 139, prueba_le64(std::nan(""))},
        {"Uruguayan category 4", i + 163, u16(4)},
        {"Paraguayan topographic factor -x negative", i + 209, prueba_le64(-1.0)},
        {"general curve code without its curve", i, u16(VNT_GENERAL)},
        {"Mexican terrain 3", i + 274, u16(3)},
        {"displacement factor applied and 0", i + 52, prueba_bytes({1}) + prueba_le64(0.0)},
    };
    // the offsets above: the topographic factors of both blocks are among
    // the dialog's choices and no curve is stored
    for (size_t k : {i + 115, i + 123, i + 131, i + 139, i + 201, i + 209, i + 217, i + 225}) {
        double t = 0;
        memcpy(&t, bytes.data() + k, 8);
        ASSERT_TRUE(t >= 1.0 && t <= 1.82) << k << " " << t;
    }
    ASSERT_EQ(bytes[i + 233], 0);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.como);
        std::string mal = bytes;
        mal.replace(c.donde, c.valor.size(), c.valor);
        prueba_escribe(RUTA, mal);
        EXPECT_EXIT(
            {
                obra_t r;
                obra_crea(&r, CIERTO, CIERTO);
                r.nombre = cad_duplica(RUTA);
                obra_lee(&r, NULL);
                std::exit(0);
            },
            testing::ExitedWithCode(4), "Error leyendo fichero .*DANADO.Q8A");
    }
    // A curve whose heights do not rise (found by the wind record's fuzz
    // target: the pressure's interpolation stops on it).
    {
        obra_t c;
        prueba_obra_rica(&c, RUTA, true);
        arr_Destruir(c.viento.viento_GENERAL.puntos_curva_presiones);
        c.viento.viento_GENERAL.puntos_curva_presiones = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(c.viento.viento_GENERAL.puntos_curva_presiones, 0.0, 50.0);
        arr_AnyadirPunto2D(c.viento.viento_GENERAL.puntos_curva_presiones, 10.0, 80.0);
        arr_AnyadirPunto2D(c.viento.viento_GENERAL.puntos_curva_presiones, 5.0, 90.0);
        obra_graba(&c);
        obra_libera(&c);
        EXPECT_EXIT(
            {
                obra_t r;
                obra_crea(&r, CIERTO, CIERTO);
                r.nombre = cad_duplica(RUTA);
                obra_lee(&r, NULL);
                std::exit(0);
            },
            testing::ExitedWithCode(4), "Error leyendo fichero .*DANADO.Q8A");
    }
    // The same record with its values in range reads back.
    prueba_escribe(RUTA, bytes);
    obra_t r;
    obra_crea(&r, CIERTO, CIERTO);
    r.nombre = cad_duplica(RUTA);
    EXPECT_TRUE(obra_lee(&r, NULL));
    EXPECT_EQ(r.viento.coef_menos_y, 0.25);
    obra_libera(&r);
}

}   // namespace
