// Sharing modes and byte-range locks between processes and streams, and the
// plain file services.
#include "plat_fichero.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "prueba_unidad.h"

namespace fs = std::filesystem;

namespace {

// Runs f in a child process and returns its result (its exit code); -1 when
// the child did not end normally.
int en_otro_proceso(const std::function<int()> &f)
{
    // fork copies unwritten stdio buffers. Emptying them first keeps the child from writing the
    // same bytes a second time.
    fflush(nullptr);
    pid_t pid = ::fork();
    // _exit ends the child without running exit handlers or static destructors and without
    // returning into the test body. The result has to fit an exit code, 0 to 255, and a failed
    // expectation inside f would not reach the parent, so callers pass the outcome back as a
    // number.
    if (pid == 0) ::_exit(f());
    int estado = 0;
    // A child killed by a signal gives -1, which matches none of the expected results and so fails
    // the calling test.
    if (pid < 0 || ::waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado)) return -1;
    return WEXITSTATUS(estado);
}

// Result of an open tried by the other side: 0 opened, 1 refused for sharing,
// 2 another failure.
int intenta_abrir(const std::string &ruta, const char *modo, int compartir)
{
    // Cleared so that an EACCES left by an earlier call is not taken for a sharing refusal.
    errno = 0;
    FILE *f = plat_fopen(ruta.c_str(), modo, compartir);
    if (f != nullptr) {
        // A successful probe closes at once and leaves no claim behind for the next one. With a
        // "w" mode it has emptied the file by then.
        plat_fclose(f);
        return 0;
    }
    return errno == EACCES ? 1 : 2;
}

// Result of a lock tried by the other side: 0 locked, 1 refused, 2 error.
int intenta_bloquear(const std::string &ruta, int64_t desde, int64_t longitud, int modo)
{
    // Read access that denies nothing gets past a holder using DENYNO or DENYWR, so a result of 1
    // comes from the lock and not from the open.
    FILE *f = plat_fopen(ruta.c_str(), "rb", PLAT_SH_DENYNO);
    if (f == nullptr) return 2;
    errno = 0;
    int r = plat_bloquea(f, desde, longitud, modo);
    // Saved before the close, which may change errno. The close also gives up a lock that was
    // obtained, so the probe leaves the region as it found it.
    int e = errno;
    plat_fclose(f);
    return r == 0 ? 0 : e == EACCES ? 1 : 2;
}

// Gives each test its own UnidadPrueba and a fresh five-byte file, so truncating, renaming or
// deleting it does not touch another test.
class Fichero : public ::testing::Test {
protected:
    void SetUp() override {
        ruta = u.en("datos.bin").string();
        UnidadPrueba::escribe(ruta, "DATOS");
    }
    UnidadPrueba u;
    std::string ruta;
};

// One pair of opens: the second is tried while the first is still held. esperado applies to
// another process and to a second stream of the same one alike; after the holder closes, the
// second open has to succeed in each case.
struct CasoCompartir {
    const char *modo_1;   // the holder
    int compartir_1;
    const char *modo_2;   // the one who comes later
    int compartir_2;
    int esperado;         // 0 opens, 1 refused
};

TEST_F(Fichero, SharingModesAreSeenByOtherProcessesAndStreams)
{
    // The check runs both ways: an open is refused when the holder denies the access it wants, or
    // when it denies an access the holder already has. "r+b" counts as reading and writing, "ab"
    // as writing alone. So a holder with DENYRD lets "ab" in but not "rb", and a newcomer with
    // DENYRD gets in beside an "ab" holder.
    const CasoCompartir casos[] = {
        {"r+b", PLAT_SH_DENYWR, "r+b", PLAT_SH_DENYNO, 1},   // writer shut out
        {"r+b", PLAT_SH_DENYWR, "ab", PLAT_SH_DENYNO, 1},
        {"r+b", PLAT_SH_DENYWR, "rb", PLAT_SH_DENYNO, 0},    // readers never are
        {"r+b", PLAT_SH_DENYWR, "r+b", PLAT_SH_DENYWR, 1},
        {"rb", PLAT_SH_DENYWR, "rb", PLAT_SH_DENYWR, 0},
        {"r+b", PLAT_SH_DENYNO, "rb", PLAT_SH_DENYWR, 1},    // a writer is there
        {"wb", PLAT_SH_DENYNO, "rb", PLAT_SH_DENYWR, 1},
        {"rb", PLAT_SH_DENYNO, "rb", PLAT_SH_DENYWR, 0},
        {"r+b", PLAT_SH_DENYNO, "r+b", PLAT_SH_DENYNO, 0},
        {"rb", PLAT_SH_DENYRW, "rb", PLAT_SH_DENYNO, 1},
        {"rb", PLAT_SH_DENYNO, "rb", PLAT_SH_DENYRW, 1},
        {"rb", PLAT_SH_DENYRD, "rb", PLAT_SH_DENYNO, 1},
        {"rb", PLAT_SH_DENYRD, "ab", PLAT_SH_DENYNO, 0},
        {"ab", PLAT_SH_DENYNO, "rb", PLAT_SH_DENYRD, 0},
        {"ab", PLAT_SH_DENYNO, "rb", PLAT_SH_DENYWR, 1},     // a write-only holder counts
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.modo_1) + "/" + std::to_string(c.compartir_1) + " then " +
                     c.modo_2 + "/" + std::to_string(c.compartir_2));
        FILE *f = plat_fopen(ruta.c_str(), c.modo_1, c.compartir_1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(en_otro_proceso([&] { return intenta_abrir(ruta, c.modo_2, c.compartir_2); }),
                  c.esperado) << "other process";
        // A second stream in the same process is judged like a stranger, so the claim belongs to
        // the stream and not to the process.
        EXPECT_EQ(intenta_abrir(ruta, c.modo_2, c.compartir_2), c.esperado) << "same process";
        plat_fclose(f);
        // The earlier child has been waited for, so no inherited copy of the holder's descriptor
        // is left to keep the claim alive after the close.
        EXPECT_EQ(en_otro_proceso([&] { return intenta_abrir(ruta, c.modo_2, c.compartir_2); }), 0)
            << "after the close";
    }
}

TEST_F(Fichero, RefusedWriteOpenLeavesTheDataAlone)
{
    FILE *f = plat_fopen(ruta.c_str(), "rb", PLAT_SH_DENYWR);
    ASSERT_NE(f, nullptr);
    // "w" empties a file as part of opening it, so the sharing check has to come before the
    // truncation. Otherwise a refused open would already have destroyed the data.
    EXPECT_EQ(en_otro_proceso([&] { return intenta_abrir(ruta, "wb", PLAT_SH_DENYNO); }), 1);
    EXPECT_EQ(intenta_abrir(ruta, "w+b", PLAT_SH_DENYNO), 1);
    EXPECT_EQ(UnidadPrueba::lee(ruta), "DATOS");
    plat_fclose(f);

    // Once nobody denies writing, "w" truncates as it always does.
    FILE *g = plat_fopen(ruta.c_str(), "wb", PLAT_SH_DENYWR);
    ASSERT_NE(g, nullptr);
    fputs("NUEVO", g);
    plat_fclose(g);
    EXPECT_EQ(UnidadPrueba::lee(ruta), "NUEVO");
}

TEST_F(Fichero, ByteRangeLocksAreSeenByOtherProcesses)
{
    FILE *f = plat_fopen(ruta.c_str(), "rb", PLAT_SH_DENYNO);   // a read stream locks too
    ASSERT_NE(f, nullptr);
    // The exclusive region covers bytes 10 to 19, and the shared one taken next covers 100 to 104.
    // Both lie beyond the five bytes of data, which is allowed.
    ASSERT_EQ(plat_bloquea(f, 10, 10, PLAT_LK_NBLCK), 0);
    ASSERT_EQ(plat_bloquea(f, 100, 5, PLAT_LK_NBRLCK), 0);
    // A region runs from desde to desde + longitud - 1. So 19+10 meets the lock in byte 19 alone
    // and is refused, while 20+5 begins just past it and 0+10 ends at byte 9. On the shared region
    // another reader gets in, but an exclusive request is refused even for its last byte.
    struct { int64_t desde, longitud; int modo, esperado; } casos[] = {
        {15, 1, PLAT_LK_NBLCK, 1},
        {19, 10, PLAT_LK_NBLCK, 1},
        {10, 1, PLAT_LK_NBRLCK, 1},
        {20, 5, PLAT_LK_NBLCK, 0},      // right after the region
        {0, 10, PLAT_LK_NBLCK, 0},      // right before it
        {100, 5, PLAT_LK_NBRLCK, 0},    // readers share
        {104, 1, PLAT_LK_NBLCK, 1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.desde) + "+" + std::to_string(c.longitud));
        EXPECT_EQ(en_otro_proceso([&] { return intenta_bloquear(ruta, c.desde, c.longitud, c.modo); }),
                  c.esperado);
        // Classic POSIX record locks belong to the process and would let this second stream
        // through. Here it has to be refused like another process.
        EXPECT_EQ(intenta_bloquear(ruta, c.desde, c.longitud, c.modo), c.esperado) << "same process";
    }
    // Locks leave the sharing of the file alone.
    EXPECT_EQ(en_otro_proceso([&] { return intenta_abrir(ruta, "r+b", PLAT_SH_DENYWR); }), 0);

    // Frees the region while the stream stays open, so the success that follows comes from the
    // unlock and not from a close.
    ASSERT_EQ(plat_bloquea(f, 10, 10, PLAT_LK_UNLCK), 0);
    EXPECT_EQ(en_otro_proceso([&] { return intenta_bloquear(ruta, 15, 1, PLAT_LK_NBLCK); }), 0);
    plat_fclose(f);
}

TEST_F(Fichero, LockOutlivesTheCloseOfAnotherDescriptor)
{
    FILE *f = plat_fopen(ruta.c_str(), "r+b", PLAT_SH_DENYWR);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(plat_bloquea(f, 0, 4, PLAT_LK_NBLCK), 0);

    FILE *g = plat_fopen(ruta.c_str(), "rb", PLAT_SH_DENYNO);  // same file, second stream
    ASSERT_NE(g, nullptr);
    // With classic POSIX record locks, closing any descriptor of a file drops all the locks the
    // process holds on it. Neither this close nor the one of the bare descriptor may do that to
    // the lock and sharing claim held by f.
    plat_fclose(g);
    int fd = ::open(ruta.c_str(), O_RDONLY);                    // and a bare descriptor
    ASSERT_GE(fd, 0);
    ::close(fd);

    EXPECT_EQ(en_otro_proceso([&] { return intenta_bloquear(ruta, 0, 4, PLAT_LK_NBLCK); }), 1);
    EXPECT_EQ(en_otro_proceso([&] { return intenta_abrir(ruta, "r+b", PLAT_SH_DENYNO); }), 1);
    // Closing the stream that took them ends both the byte lock and the sharing claim, with no
    // explicit unlock.
    plat_fclose(f);
    EXPECT_EQ(en_otro_proceso([&] { return intenta_bloquear(ruta, 0, 4, PLAT_LK_NBLCK); }), 0);
    EXPECT_EQ(en_otro_proceso([&] { return intenta_abrir(ruta, "r+b", PLAT_SH_DENYNO); }), 0);
}

TEST_F(Fichero, RefusesBadRequests)
{
    errno = 0;
    EXPECT_EQ(plat_fopen(ruta.c_str(), "z", PLAT_SH_DENYNO), nullptr);
    EXPECT_EQ(errno, EINVAL);
    // A sharing value outside the known ones is refused as well; for this one only the null result
    // is checked.
    EXPECT_EQ(plat_fopen(ruta.c_str(), "rb", 7), nullptr);
    errno = 0;
    EXPECT_EQ(plat_fopen(u.en("no/hay.bin").c_str(), "rb", PLAT_SH_DENYNO), nullptr);
    // A missing file keeps its own error, so callers can tell it from a sharing refusal, which is
    // EACCES.
    EXPECT_EQ(errno, ENOENT);

    FILE *f = plat_fopen(ruta.c_str(), "rb", PLAT_SH_DENYNO);
    ASSERT_NE(f, nullptr);
    // INT64_MAX - 100 plus 90 does not overflow, yet it is refused because it enters the top of
    // the offset range, kept for the sharing marks. The row starting at 0 with length INT64_MAX
    // runs into the same range. The last row has a valid region but an unknown mode.
    struct { int64_t desde, longitud; int modo; } malos[] = {
        {0, 0, PLAT_LK_NBLCK},          // empty region
        {-1, 4, PLAT_LK_NBLCK},
        {0, -4, PLAT_LK_NBLCK},
        {INT64_MAX - 100, 90, PLAT_LK_NBLCK},   // would reach the sharing marks
        {0, INT64_MAX, PLAT_LK_NBLCK},
        {0, 4, 9},
    };
    for (const auto &m : malos) {
        errno = 0;
        EXPECT_EQ(plat_bloquea(f, m.desde, m.longitud, m.modo), -1) << m.desde << "+" << m.longitud;
        EXPECT_EQ(errno, EINVAL);
    }
    // A region far beyond the data, as whole-file locks of 32-bit callers use.
    EXPECT_EQ(plat_bloquea(f, 0, INT32_MAX, PLAT_LK_NBLCK), 0);
    // A lock on the first INT32_MAX bytes stays clear of the marks, so a writer can still open the
    // file from another process.
    EXPECT_EQ(en_otro_proceso([&] { return intenta_abrir(ruta, "r+b", PLAT_SH_DENYWR); }), 0);
    plat_fclose(f);
}

TEST_F(Fichero, OpenModesKeepTheirMeaning)
{
    FILE *f = plat_fopen(ruta.c_str(), "ab", PLAT_SH_DENYNO);
    ASSERT_NE(f, nullptr);
    // Without append mode this seek would make the write land on the first two letters and give
    // "+1TOS".
    fseek(f, 0, SEEK_SET);
    fputs("+1", f);                                       // appends wherever it stands
    // Pushes buffered data out to the file, so the text can be read back by name while the stream
    // is still open.
    EXPECT_EQ(plat_sincroniza(f), 0);
    EXPECT_EQ(UnidadPrueba::lee(ruta), "DATOS+1");
    char b[8];
    EXPECT_EQ(fread(b, 1, 1, f), 0u);                     // write-only stream
    plat_fclose(f);

    f = plat_fopen(ruta.c_str(), "rb", PLAT_SH_DENYNO);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fputc('x', f), EOF);                        // read-only stream
    plat_fclose(f);
    EXPECT_EQ(UnidadPrueba::lee(ruta), "DATOS+1");

    std::string nuevo = u.en("nuevo.bin").string();
    f = plat_fopen(nuevo.c_str(), "w+b", PLAT_SH_DENYWR);
    ASSERT_NE(f, nullptr);
    fputs("abc", f);
    // C requires a reposition or a flush between writing and reading on an update stream; this one
    // also goes back to the start.
    rewind(f);
    EXPECT_EQ(fread(b, 1, 3, f), 3u);
    plat_fclose(f);
    EXPECT_EQ(UnidadPrueba::lee(nuevo), "abc");

    f = plat_fopen("/dev/null", "wb", PLAT_SH_DENYWR);     // devices: no truncation, no marks
    ASSERT_NE(f, nullptr);
    plat_fclose(f);
}

TEST_F(Fichero, PlainServices)
{
    std::string otro = u.en("otro.bin").string();
    UnidadPrueba::escribe(otro, "VIEJO!");
    // The two contents differ in length, six bytes against five, so the size checked further down
    // also shows that the old target is gone.
    ASSERT_EQ(plat_renombra(ruta.c_str(), otro.c_str()), 0);   // replaces the target
    EXPECT_EQ(plat_existe(ruta.c_str()), 0);
    EXPECT_EQ(UnidadPrueba::lee(otro), "DATOS");

    int64_t mtime = 0, tamanyo = 0;
    ASSERT_EQ(plat_datos_fichero(otro.c_str(), &mtime, &tamanyo), 0);
    EXPECT_EQ(tamanyo, 5);
    EXPECT_GT(mtime, 0);
    EXPECT_EQ(plat_datos_fichero(ruta.c_str(), &mtime, &tamanyo), -1);
    // A failed query overwrites the size with -1, so the 5 from the previous call cannot be
    // mistaken for an answer.
    EXPECT_EQ(tamanyo, -1);

    std::string dir = u.en("DIR").string();
    EXPECT_EQ(plat_crea_directorio(dir.c_str()), 0);
    EXPECT_EQ(plat_es_directorio(dir.c_str()), 1);
    EXPECT_EQ(plat_es_directorio(otro.c_str()), 0);
    // Creating a directory that already exists is an error, not a silent success.
    EXPECT_EQ(plat_crea_directorio(dir.c_str()), -1);
    EXPECT_EQ(plat_sincroniza_directorio(dir.c_str()), 0);
    EXPECT_EQ(plat_borra_directorio(dir.c_str()), 0);
    EXPECT_EQ(plat_borra(otro.c_str()), 0);
    EXPECT_EQ(plat_borra(otro.c_str()), -1);

    EXPECT_GT(plat_espacio_libre(u.raiz().c_str()), 0);
    EXPECT_EQ(plat_espacio_libre(u.en("no/hay").c_str()), -1);

    char actual[VELK_MAX_PATH], previo[4096];
    // The working directory belongs to the whole process. It is saved here and put back with chdir
    // below so later tests start where they expect.
    ASSERT_NE(::getcwd(previo, sizeof previo), nullptr);
    ASSERT_EQ(plat_cambia_directorio(u.actual().c_str()), 0);
    EXPECT_EQ(plat_directorio_actual(actual, sizeof actual), 0);
    char poco[2];
    // A path that does not fit is reported as an error instead of being cut short.
    EXPECT_EQ(plat_directorio_actual(poco, sizeof poco), -1);
    ASSERT_EQ(::chdir(previo), 0);
    // Both sides are made canonical because the temporary path may contain symbolic links. The
    // process has already moved back by now, so the text in actual must be an absolute path.
    EXPECT_EQ(fs::canonical(actual), fs::canonical(u.actual()));
}

TEST_F(Fichero, ListsADirectoryInTheOemPage)
{
    fs::path d = u.en("lista");
    UnidadPrueba::escribe(d / "A.DAT", "1234");
    UnidadPrueba::escribe(d / "a\xC3\xB1o.txt", "");            // "año"
    fs::create_directories(d / "SUB");
    // The target is relative to the link's own directory, so ENLACE points at the SUB next to it.
    fs::create_symlink("SUB", d / "ENLACE");

    plat_dir_t *dir = plat_dir_abre(d.c_str());
    ASSERT_NE(dir, nullptr);
    std::map<std::string, plat_entrada_dir_t> vistas;
    plat_entrada_dir_t e;
    while (plat_dir_lee(dir, &e) == 1) vistas[e.nombre] = e;
    // Asking again after the end still answers 0, not an error or a restart.
    EXPECT_EQ(plat_dir_lee(dir, &e), 0);
    plat_dir_cierra(dir);

    // The three entries and the link; "." and ".." are not reported.
    ASSERT_EQ(vistas.size(), 4u);
    EXPECT_EQ(vistas["A.DAT"].tamanyo, 4);
    EXPECT_FALSE(vistas["A.DAT"].directorio);
    // The name is written in UTF-8 as C3 B1 and comes back as the single OEM byte A4.
    EXPECT_EQ(vistas.count("a\xA4o.txt"), 1u);
    EXPECT_TRUE(vistas["SUB"].directorio);
    EXPECT_FALSE(vistas["SUB"].enlace);
    EXPECT_TRUE(vistas["ENLACE"].enlace);
    EXPECT_FALSE(vistas["ENLACE"].directorio);              // a link is never followed

    EXPECT_EQ(plat_dir_abre(u.en("no/hay").c_str()), nullptr);
}

}  // namespace
