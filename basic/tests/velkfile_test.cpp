// Tests of file copies: exact copies with the source's date over a longer
// old file, the block sizes of a copy, appends at the target's position, a
// source not at its start, the stops of failed copies (the old destination
// kept whole), and a locked copy that waits for another process.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utime.h>
#include <vector>

#include "plat_caja.h"
#include "plat_fichero.h"
#include "prueba_informes.h"
#include "velkfile.h"
#include "velkio.h"

namespace {

// Puts files in the test unit, runs the copy, append and compare calls on them, and checks bytes,
// dates, the number of files left and exit codes. A test reaches a file in two ways: by host path
// through en(), to write or read it without the code under test, and by its usr/VELK name, which
// it hands to that code. Code expected to end the program, or a rival for a lock, runs in a child
// process; the parent then looks at the disk.
class Copias : public PruebaArranque {
protected:
    std::filesystem::path en(const char *nombre) const { return unidad.en(std::string("usr/VELK/") + nombre); }
    // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0, byte 256 is
    // 1 and byte 65280 is 4. A block lost, doubled or out of place therefore shows. The result
    // depends on i alone, so a shorter string is the start of a longer one.
    static std::string bytes(size_t n)
    {
        std::string s(n, '\0');
        for (size_t i = 0; i < n; i++) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
        return s;
    }
    static int64_t mtime(const std::filesystem::path &p)
    {
        struct stat st;
        return stat(p.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : -1;
    }
    static void pon_fecha(const std::filesystem::path &p, time_t t)
    {
        struct utimbuf u = {t, t};
        ASSERT_EQ(utime(p.c_str(), &u), 0);
    }
    size_t num_ficheros() const
    {
        size_t n = 0;
        for (auto &e : std::filesystem::directory_iterator(unidad.en("usr/VELK"))) n += e.is_regular_file();
        return n;
    }
};

TEST_F(Copias, CopiaExactaConLaFechaDelOrigen)
{
    for (size_t n : {size_t(200000), size_t(FICH_TAM_BLOQUE), size_t(0), size_t(1)}) {
        const std::string datos = bytes(n);
        UnidadPrueba::escribe(en("ORIGEN.DAT"), datos);
        // Set after the write, since writing would put the present time back.
        pon_fecha(en("ORIGEN.DAT"), 883645500);
        UnidadPrueba::escribe(en("DESTINO.DAT"), bytes(n + 5000));   // longer: must not show through
        // The lower-case name has to reach the existing DESTINO.DAT; a second file beside it, or a
        // temporary one left over, would make the count below 3.
        fich_copia("\\usr\\VELK\\ORIGEN.DAT", "\\usr\\VELK\\destino.dat");
        EXPECT_EQ(UnidadPrueba::lee(en("DESTINO.DAT")), datos) << n;
        EXPECT_EQ(mtime(en("DESTINO.DAT")), 883645500) << n;
        EXPECT_EQ(num_ficheros(), 2u) << n;
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// A stream over memory that records the size of every write.
struct Memoria {
    std::string datos;
    size_t pos = 0;
    std::vector<size_t> escrituras;
};

// Gives 0 once pos reaches the end, which stdio takes as end of file. pos must not lie past the
// end, or the subtraction wraps.
static ssize_t lee_mem(void *c, char *buf, size_t n)
{
    Memoria *m = static_cast<Memoria *>(c);
    size_t k = std::min(n, m->datos.size() - m->pos);
    memcpy(buf, m->datos.data() + m->pos, k);
    m->pos += k;
    return static_cast<ssize_t>(k);
}
static ssize_t escribe_mem(void *c, const char *buf, size_t n)
{
    Memoria *m = static_cast<Memoria *>(c);
    m->datos.append(buf, n);
    m->escrituras.push_back(n);
    return static_cast<ssize_t>(n);
}
// Must leave the new absolute position in *desp, as fopencookie asks of a seek function.
static int busca_mem(void *c, off64_t *desp, int origen)
{
    Memoria *m = static_cast<Memoria *>(c);
    off64_t base = origen == SEEK_SET ? 0 : origen == SEEK_CUR ? static_cast<off64_t>(m->pos)
                                                                : static_cast<off64_t>(m->datos.size());
    m->pos = static_cast<size_t>(base + *desp);
    *desp = static_cast<off64_t>(m->pos);
    return 0;
}

TEST_F(Copias, BloquesDeLaCopia)
{
    Memoria fuente, destino;
    fuente.datos = bytes(200000);
    cookie_io_functions_t io = {lee_mem, escribe_mem, busca_mem, NULL};
    FILE *s = fopencookie(&fuente, "r", io);
    FILE *t = fopencookie(&destino, "w", io);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(t, nullptr);
    // Unbuffered, so that each write of the copy reaches escribe_mem with its own size.
    setvbuf(t, NULL, _IONBF, 0);
    fgetc(s);   // not at its start: the copy still takes the whole source
    EXPECT_EQ(fich_copia_contenido(s, t), CIERTO);
    fclose(s);
    fclose(t);
    EXPECT_EQ(destino.datos, fuente.datos);
    // Three full blocks make 195840 bytes; the last write carries the other 4160 of the 200000.
    EXPECT_EQ(destino.escrituras, (std::vector<size_t>{65280, 65280, 65280, 4160}));
}

TEST_F(Copias, AnyadeEnLaPosicionDelDestino)
{
    UnidadPrueba::escribe(en("PARTE.DAT"), "cola");
    FILE *f = lc_fopen("\\usr\\VELK\\TODO.DAT", "wb", "prueba", __LINE__);
    fputs("cabeza-", f);
    EXPECT_EQ(fich_anyade("\\usr\\VELK\\PARTE.DAT", f), CIERTO);
    // A second append through the same stream goes on where the first ended, hence cola twice.
    fich_anyade_avisa("\\usr\\VELK\\PARTE.DAT", f);
    lc_fclose(f);
    EXPECT_EQ(UnidadPrueba::lee(en("TODO.DAT")), "cabeza-colacola");
}

TEST_F(Copias, FallosTerminanConCodigo4)
{
    UnidadPrueba::escribe(en("PARTE.DAT"), "cola");
    UnidadPrueba::escribe(en("SOLO.DAT"), "");
    // The target is open for reading only, so the append fails and ends the child process. The
    // dots of the pattern match the backslashes of the path.
    EXPECT_EXIT(
        {
            FILE *solo_lectura = lc_fopen("\\usr\\VELK\\SOLO.DAT", "rb", "prueba", __LINE__);
            fich_anyade_avisa("\\usr\\VELK\\PARTE.DAT", solo_lectura);
        },
        testing::ExitedWithCode(4), "adiendo el fichero .usr.VELK.PARTE.DAT");

    // A source that cannot be read stops before the destination is touched.
    UnidadPrueba::escribe(en("DESTINO.DAT"), "antiguo");
    EXPECT_EXIT(fich_copia("\\usr\\VELK\\NOESTA.DAT", "\\usr\\VELK\\DESTINO.DAT"),
                testing::ExitedWithCode(4), "NOESTA.DAT");
    EXPECT_EQ(UnidadPrueba::lee(en("DESTINO.DAT")), "antiguo");
    // Just the three files written above: the failed copy left no temporary file.
    EXPECT_EQ(num_ficheros(), 3u);
}

TEST_F(Copias, CopiaBloqueandoEsperaAlOtroPrograma)
{
    const std::string datos = bytes(100000);
    UnidadPrueba::escribe(en("ORIGEN.DAT"), datos);
    UnidadPrueba::escribe(en("DESTINO.DAT"), "");
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {   // holds the source locked for a while
        FILE *f = plat_fopen(en("ORIGEN.DAT").c_str(), "rb", PLAT_SH_DENYNO);
        char c = f != nullptr && plat_bloquea(f, 0, 1000, PLAT_LK_NBLCK) == 0 ? '1' : '0';
        if (write(tubo[1], &c, 1) != 1) _exit(2);
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        _exit(0);
    }
    char c = 0;
    // Waits until the child says it holds the lock; without this the copy could start first and
    // find nothing to wait for.
    ASSERT_EQ(read(tubo[0], &c, 1), 1);
    ASSERT_EQ(c, '1');
    FILE *s = lc_fopen("\\usr\\VELK\\ORIGEN.DAT", "rb", "prueba", __LINE__);
    FILE *t = lc_fopen("\\usr\\VELK\\DESTINO.DAT", "r+b", "prueba", __LINE__);
    auto antes = std::chrono::steady_clock::now();
    fich_copia_bloqueando(s, t);
    auto espera = std::chrono::steady_clock::now() - antes;
    lc_fclose(s);
    lc_fclose(t);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    close(tubo[0]);
    close(tubo[1]);
    // Less than the child's 1200 ms, as part of them passes before the copy starts.
    EXPECT_GE(espera, std::chrono::milliseconds(900));
    EXPECT_EQ(UnidadPrueba::lee(en("DESTINO.DAT")), datos);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// Two files compared: equal (also across a block edge and both empty), a
// last byte past the first block that differs, lengths that differ, and
// either file missing (a folder is no file).
TEST_F(Copias, ComparacionDeDosFicheros)
{
    const std::string largo = bytes(FICH_TAM_COMPARA + 100);
    std::string otro = largo;
    // Flipping the lowest bit makes the last byte differ for certain, and it lies in the second
    // block.
    otro.back() = static_cast<char>(otro.back() ^ 1);
    UnidadPrueba::escribe(en("A.DAT"), largo);
    UnidadPrueba::escribe(en("B.DAT"), largo);
    UnidadPrueba::escribe(en("C.DAT"), otro);
    UnidadPrueba::escribe(en("D.DAT"), largo.substr(0, 10));
    UnidadPrueba::escribe(en("E.DAT"), "");
    UnidadPrueba::escribe(en("F.DAT"), "");
    std::filesystem::create_directories(en("CARPETA"));
    // Result 0 is equal, 1 other bytes, 2 other length, 3 first file missing and 4 the second; 3
    // wins when both are missing.
    const struct {
        const char *a, *b;
        int r;
    } casos[] = {
        {"A.DAT", "B.DAT", 0}, {"E.DAT", "F.DAT", 0}, {"A.DAT", "C.DAT", 1}, {"A.DAT", "D.DAT", 2},
        {"E.DAT", "D.DAT", 2}, {"NO.DAT", "A.DAT", 3}, {"NO.DAT", "NI.DAT", 3}, {"A.DAT", "NO.DAT", 4},
        {"CARPETA", "A.DAT", 3}, {"A.DAT", "CARPETA", 4},
    };
    for (const auto &c : casos) {
        const std::string a = std::string("/usr/VELK/") + c.a, b = std::string("/usr/VELK/") + c.b;
        EXPECT_EQ(fich_compara(a.c_str(), b.c_str()), c.r) << c.a << " " << c.b;
    }
}

}  // namespace
