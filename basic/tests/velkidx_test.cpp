// Tests of the indexed files.  Stored forms are checked as golden bytes
// (index and data), older index versions and damaged ones are written by
// hand.  Saves cut short are played by child processes killed at each step
// of a save through the save hook; sharing between programs by two
// processes, or by two records of one process (their streams conflict as
// two programs do).  Waits run in virtual time; a small window of the test
// closes a wait window, as a user giving up would.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_fichero.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "prueba_informes.h"
#include "prueba_ventanas.h"
#include "sysdata.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkidx.h"
#include "array.h"
#include "velknomb.h"
#include "velkio.h"
#include "velkstr.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Checks a store of keyed records, split into an index file and a data file, by the records read
// back, the tables in memory and the raw bytes on disk. The helpers build an index by hand, write
// and read records as strings, and turn the tables of an open file into containers that compare
// easily. The fixture gives a test a clean clock, box list and save hook. Changes to records stay
// in memory until a save, made by a close, by idx_guarda or at exit, so a test looks at the files
// after that.
const char N[] = "\\usr\\VELK\\PRUEBA";
const char MOD[] = "prueba (BASICOS)";
const char ESPERA_BLOQUEO[] = "Esperando fichero bloqueado";

typedef std::map<std::string, std::string> Contenido;
typedef std::vector<std::pair<uint32_t, uint32_t>> Libres;

// ---------------------------------------------------------------- hand-made indexes

std::string le(uint64_t v, int n)
{
    std::string s;
    // Lowest byte first: le(999, 4) gives E7 03 00 00. Bytes above n are dropped, so a negative
    // number cast to 32 bits keeps its form.
    for (int i = 0; i < n; i++) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    return s;
}

// One row of the key table. A tam_rel of 0 means no relation block, and off_rel is then not
// written at all.
struct Clave {
    std::string clave;
    int32_t offset, tamanyo;
    int32_t tam_rel = 0, off_rel = 0;
};

// Lays out an index as the given version stores it: header, key table, free blocks and, from
// version 2, the access log. With version 2, one key of one byte and no relation, the header takes
// 18 bytes and the row 1 + 4 + 4 + 4 = 13, so the log count of an index without free blocks stands
// at byte 31. Tests that damage an index by replace() count on these positions.
std::string indice(int version, uint16_t tamClave, int32_t tam_datos, const std::vector<Clave> &claves,
                   const Libres &libres, const std::vector<std::string> &usuarios = {})
{
    std::string s;
    // Version 0 has neither the mark nor a version number and starts with the key length.
    if (version > 0) s += le(0xFFFF, 2) + le(static_cast<uint64_t>(version), 2);
    s += le(tamClave, 2) + le(static_cast<uint32_t>(tam_datos), 4) + le(claves.size(), 4) + le(libres.size(), 4);
    for (const Clave &c : claves) {
        s += c.clave + le(static_cast<uint32_t>(c.offset), 4) + le(static_cast<uint32_t>(c.tamanyo), 4);
        if (version >= 1) {
            s += le(static_cast<uint32_t>(c.tam_rel), 4);
            if (c.tam_rel != 0) s += le(static_cast<uint32_t>(c.off_rel), 4);
        }
    }
    for (const auto &l : libres) s += le(l.first, 4) + le(l.second, 4);
    if (version >= 2) {
        s += le(usuarios.size(), 4);
        int32_t t = 1000;
        for (const std::string &u : usuarios) {
            s += le(u.size(), 2) + u + le(static_cast<uint32_t>(t++), 4);
            // The eight date fields, filled with 1: the test that uses these entries compares only
            // the names.
            for (int i = 0; i < 8; i++) s += le(1, 2);
            s += le(0, 2);
        }
    }
    return s;
}

// ---------------------------------------------------------------- records

void graba(idx_fichero_t *f, const std::string &clave, const std::string &datos)
{
    // Asks for one byte at least, also for an empty record. The buffer goes to the file with
    // idx_graba_datos and is not freed here, unlike the one lee receives.
    idx_datos_t *d = idx_crea_datos(static_cast<uint32_t>(datos.empty() ? 1 : datos.size()));
    idx_graba_bytes(datos.data(), 1, datos.size(), d);
    idx_graba_datos(f, clave.c_str(), d);
}

// A missing record gives (nada), so a comparison tells it from an empty one. The string takes its
// length from ocupado, so zero bytes within a record are kept.
std::string lee(idx_fichero_t *f, const std::string &clave)
{
    idx_datos_t *d = idx_lee_datos(f, clave.c_str());
    if (d == NULL) return "(nada)";
    std::string s(reinterpret_cast<const char *>(d->datos), d->ocupado);
    idx_libera_datos(d);
    return s;
}

// Reads each record through lee, from memory or from the data file. A file opened for reading has
// to be inside a read level here, or the reads are reported as failed checks.
Contenido contenido(idx_fichero_t *f)
{
    idx_ordena_claves(f);   // the keys new since the save join the table
    Contenido c;
    for (uint32_t i = 0; i < f->num_bloques_ocupados; i++) c[f->ocupado[i].clave] = lee(f, f->ocupado[i].clave);
    return c;
}

std::map<std::string, int32_t> offsets(idx_fichero_t *f)
{
    idx_ordena_claves(f);
    std::map<std::string, int32_t> o;
    for (uint32_t i = 0; i < f->num_bloques_ocupados; i++) o[f->ocupado[i].clave] = f->ocupado[i].offset_datos;
    return o;
}

// Sorted by offset, so that a test does not depend on the order in which the table keeps its
// holes.
Libres libres(const idx_fichero_t *f)
{
    Libres l;
    for (uint32_t i = 0; i < f->num_bloques_libres; i++) l.push_back({f->libre[i].offset, f->libre[i].tamanyo});
    std::sort(l.begin(), l.end());
    return l;
}

std::vector<std::string> usuarios(const idx_fichero_t *f)
{
    std::vector<std::string> u;
    for (uint32_t i = 0; i < arr_GetNumElementos(f->registro); i++)
        u.push_back(static_cast<idx_entrada_registro_t *>(arr_GetPuntero(f->registro, i))->nombre_usuario);
    return u;
}

// ---------------------------------------------------------------- windows

constexpr auto &ventana_con_titulo = prueba_ventana_con_titulo;

// A hidden window of the test whose timer closes a wait window once, as a
// user who gives up (the confirmation gets its first button, Yes).
class Abandona {
public:
    // tras counts virtual milliseconds, which pass while the library waits for the lock. The wait
    // window must already be open when the timer fires: the search is made once and not repeated.
    Abandona(uint32_t tras, const char *titulo) : titulo_(titulo)
    {
        // The window procedure receives no object, so it finds this one through s_actual; hence
        // one Abandona at a time.
        s_actual = this;
        plat_clase_t c = {"PRUEBAABANDONA", 0, proc, NULL, NULL, 0};
        plat_clase_registra(&c);
        hwnd_ = plat_ventana_crea(0, "PRUEBAABANDONA", "", PLAT_WS_POPUP, 0, 0, 10, 10, NULL, 0, NULL);
        plat_temporizador_pon(hwnd_, 1, tras);
    }
    ~Abandona()
    {
        plat_ventana_destruye(hwnd_);
        s_actual = nullptr;
    }

private:
    static plat_lresult_t proc(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
    {
        if (m == PLAT_WM_TIMER && s_actual != nullptr) {
            // Removed before the close order, so that the timer cannot fire again and close a
            // later window.
            plat_temporizador_quita(h, 1);
            plat_hwnd_t espera = ventana_con_titulo(s_actual->titulo_);
            if (espera != NULL) plat_entrada_orden(reinterpret_cast<uintptr_t>(espera), PLAT_SC_CLOSE);
            return 0;
        }
        return plat_proc_defecto(h, m, w, l);
    }
    static Abandona *s_actual;
    const char *titulo_;
    plat_hwnd_t hwnd_;
};
Abandona *Abandona::s_actual = nullptr;

std::vector<std::string> cajas()
{
    std::vector<std::string> t;
    for (int i = 0; i < plat_caja_num_mostradas(); i++) t.push_back(plat_caja_mostrada(i)->texto);
    return t;
}


// ---------------------------------------------------------------- fixture

class Indexado : public ::testing::Test {
protected:
    // Clock, boxes and hook belong to the whole process, so a test that stopped halfway could
    // leave them changed for the next one.
    void SetUp() override
    {
        plat_ventana_reinicia();   // virtual clock at 0
        plat_caja_reinicia();
        conf_lee_internacional(NULL);
        idx_pon_gancho_guardado(NULL);
    }
    void TearDown() override
    {
        idx_pon_gancho_guardado(NULL);
        plat_ventana_reinicia();
        plat_caja_reinicia();
    }
    std::filesystem::path en(const std::string &ext) const { return u_.en("usr/VELK/PRUEBA" + ext); }
    void escribe(const std::string &ext, const std::string &bytes) const { UnidadPrueba::escribe(en(ext), bytes); }
    std::string lee_fichero(const std::string &ext) const { return UnidadPrueba::lee(en(ext)); }
    std::vector<std::string> ficheros() const
    {
        std::vector<std::string> n;
        for (auto &e : std::filesystem::directory_iterator(u_.en("usr/VELK")))
            if (e.is_regular_file()) n.push_back(e.path().filename().string());
        std::sort(n.begin(), n.end());
        return n;
    }
    // A new file holding the records, saved and closed.
    void crea(uint16_t tamClave, const std::vector<std::pair<std::string, std::string>> &registros)
    {
        idx_crea_fichero(N, tamClave);
        idx_fichero_t *f = idx_abre_exigiendo(N, IDX_FICH_ESCRITURA, FALSO);
        ASSERT_NE(f, nullptr);
        for (const auto &r : registros) graba(f, r.first, r.second);
        ASSERT_TRUE(idx_cierra_abierto(f));
    }
    // Opens for writing, since that is the opening that puts back complete backups, and it reads
    // without a read level. A failed open gives a single odd entry, so the comparison fails with a
    // readable text instead of a crash.
    Contenido contenido_escribiendo()
    {
        idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        if (f == NULL) return {{"", "(no se abre)"}};
        Contenido c = contenido(f);
        idx_cierra_abierto(f);
        return c;
    }
    void en_prueba() { entorno_.pon("VELKTEST", "1"); }   // a test run

    UnidadPrueba u_;
    EntornoPrueba entorno_;
};

// ---------------------------------------------------------------- stored form

TEST_F(Indexado, BytesDeUnFicheroPequenyo)
{
    en_prueba();   // a test run keeps an empty access log
    idx_crea_fichero(N, 4);
    // A new index is 18 bytes of header and the 4 of an empty log count.
    EXPECT_EQ(lee_fichero(".IDX"), indice(2, 4, 0, {}, {}));
    idx_fichero_t *f = idx_abre_exigiendo(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    graba(f, "BBBB", "mundo!");
    graba(f, "AAAA", "hola");   // goes before the first key
    EXPECT_EQ(lee_fichero(".DAT"), "");   // nothing written before the save
    ASSERT_TRUE(idx_cierra_abierto(f));

    // Data blocks follow the order of the writes, BBBB at 0 and AAAA at 6, while the rows of the
    // index follow the order of the keys.
    EXPECT_EQ(lee_fichero(".DAT"), "mundo!hola");
    const std::string esperado = std::string("\xFF\xFF\x02\x00\x04\x00", 6) + le(10, 4) + le(2, 4) + le(0, 4) +
                                 "AAAA" + le(6, 4) + le(4, 4) + le(0, 4) +
                                 "BBBB" + le(0, 4) + le(6, 4) + le(0, 4) + le(0, 4);
    EXPECT_EQ(lee_fichero(".IDX"), esperado);
    EXPECT_THAT(ficheros(), ElementsAre("PRUEBA.DAT", "PRUEBA.IDX"));   // no backup, no marker left

    f = idx_abre(N, IDX_FICH_LECTURA, FALSO);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(idx_tipo_acceso(f), IDX_FICH_LECTURA);
    ASSERT_TRUE(idx_abre_nivel_lectura(f));
    EXPECT_EQ(contenido(f), (Contenido{{"AAAA", "hola"}, {"BBBB", "mundo!"}}));
    idx_cierra_nivel_lectura(f);
    EXPECT_TRUE(idx_cierra_abierto(f));
}

// Backups left by an earlier file of the name would pass for an
// interrupted save of the new one: a new file removes them.  A key made by
// idx_clave_rellena is freed by its own call.
TEST_F(Indexado, UnFicheroNuevoBorraLasCopiasDeUnoAnterior)
{
    escribe(".ID$", "viejo indice");
    escribe(".DA$", "viejos datos");
    idx_crea_fichero(N, 4);
    // No data file yet: it appears when the file is first opened for writing.
    EXPECT_THAT(ficheros(), ElementsAre("PRUEBA.IDX"));
    idx_fichero_t *f = idx_abre_exigiendo(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(contenido(f), Contenido{});
    char *clave = idx_clave_rellena(f, "AB");
    EXPECT_STREQ(clave, "AB  ");
    idx_libera_clave(clave);
    idx_libera_clave(NULL);
    EXPECT_TRUE(idx_cierra_abierto(f));
}

// ---------------------------------------------------------------- blocks

TEST_F(Indexado, AltasSustitucionesYHuecos)
{
    struct Paso {
        std::string clave;
        size_t tam;
    };
    struct Escenario {
        const char *nombre;
        std::vector<std::vector<Paso>> antes;   // each group saved
        std::vector<Paso> cambios;
        std::map<std::string, int32_t> offsets;
        Libres libres;
        // End of the furthest block in use. A hole may lie past it: when C shrinks to 50, the size
        // falls to 250 and the hole [250, 300) stays in the list.
        int32_t tam_fdatos;
    };
    // In the case of three holes the data starts as four blocks of 100. A of 500 goes to 400 and
    // frees [0, 100); C of 200 fits no hole, goes to 900 and frees [200, 300); B of 1000 goes to
    // 1100, and its old block joins both neighbours into one hole of 300 at 0. The size ends at
    // 1100 + 1000 = 2100.
    const Escenario escenarios[] = {
        {"mismo tamano en su sitio", {{{"A", 100}, {"B", 100}, {"C", 100}}}, {{"B", 100}},
         {{"A", 0}, {"B", 100}, {"C", 200}}, {}, 300},
        {"mayor sin hueco: al final", {{{"A", 100}, {"B", 100}, {"C", 100}}}, {{"B", 120}},
         {{"A", 0}, {"B", 300}, {"C", 200}}, {{100, 100}}, 420},
        {"hueco bastante: se queda la cola", {{{"A", 100}, {"B", 100}, {"C", 100}}}, {{"B", 120}, {"D", 60}},
         {{"A", 0}, {"B", 300}, {"C", 200}, {"D", 100}}, {{160, 40}}, 420},
        {"tres huecos se funden", {{{"A", 100}, {"B", 100}, {"C", 100}, {"D", 100}}},
         {{"A", 500}, {"C", 200}, {"B", 1000}},
         {{"A", 400}, {"B", 1100}, {"C", 900}, {"D", 300}}, {{0, 300}}, 2100},
        {"los datos encogen", {{{"A", 100}, {"B", 100}, {"C", 100}}}, {{"C", 50}},
         {{"A", 0}, {"B", 100}, {"C", 200}}, {{250, 50}}, 250},
        {"hueco del final crece", {{{"A", 100}, {"B", 100}, {"C", 100}}, {{"C", 50}}}, {{"D", 80}},
         {{"A", 0}, {"B", 100}, {"C", 200}, {"D", 250}}, {}, 330},
        {"clave menor que todas", {{{"B", 10}, {"C", 10}}}, {{"A", 10}},
         {{"A", 20}, {"B", 0}, {"C", 10}}, {}, 30},
    };
    for (const Escenario &e : escenarios) {
        std::filesystem::remove(en(".IDX"));
        std::filesystem::remove(en(".DAT"));
        Contenido esperado;
        // Each write gets its own fill letter, so an old copy of a record cannot pass for the new
        // one.
        char version = 'a';
        auto aplica = [&](idx_fichero_t *f, const std::vector<Paso> &pasos) {
            for (const Paso &p : pasos) {
                std::string datos = p.clave + std::string(p.tam - 1, version++);
                graba(f, p.clave, datos);
                esperado[p.clave] = datos;
            }
        };
        idx_crea_fichero(N, 1);
        for (const auto &grupo : e.antes) {
            idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
            aplica(f, grupo);
            ASSERT_TRUE(idx_cierra_abierto(f)) << e.nombre;
        }
        idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        aplica(f, e.cambios);
        EXPECT_EQ(offsets(f), e.offsets) << e.nombre;
        EXPECT_EQ(libres(f), e.libres) << e.nombre;
        EXPECT_EQ(f->tam_fdatos, e.tam_fdatos) << e.nombre;
        EXPECT_EQ(contenido(f), esperado) << e.nombre;   // from memory and from the data file
        ASSERT_TRUE(idx_cierra_abierto(f)) << e.nombre;

        // The save also cuts the file: with C down to 50, 300 bytes become 250. In the case after
        // that one, D of 80 starts at 250, in the hole past the end, and the file grows to 330.
        EXPECT_EQ(static_cast<int64_t>(std::filesystem::file_size(en(".DAT"))), e.tam_fdatos) << e.nombre;
        f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        EXPECT_EQ(offsets(f), e.offsets) << e.nombre;
        EXPECT_EQ(libres(f), e.libres) << e.nombre;
        EXPECT_EQ(contenido(f), esperado) << e.nombre;
        EXPECT_TRUE(idx_cierra_abierto(f));
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The relation block of A sits after the data of B; changing B must neither move nor overwrite it.
TEST_F(Indexado, BloqueDeRelacionSeConservaYCuentaEnElTamano)
{
    en_prueba();
    // A: data [0, 4) and relation [10, 16); B: data [4, 10).
    escribe(".IDX", indice(2, 1, 16, {{"A", 0, 4, 6, 10}, {"B", 4, 6}}, {}));
    escribe(".DAT", "aaaabbbbbbrrrrrr");
    idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ocupado[0].tamanyo_relaciones, 6);
    EXPECT_EQ(f->ocupado[0].offset_relaciones, 10);
    EXPECT_EQ(f->ocupado[1].tamanyo_relaciones, 0);
    EXPECT_EQ(f->ocupado[1].offset_relaciones, IDX_SIN_BLOQUE);
    graba(f, "B", "xy");
    EXPECT_EQ(f->tam_fdatos, 16);   // the relation block is the furthest one
    ASSERT_TRUE(idx_cierra_abierto(f));
    // B keeps its offset 4 with 2 bytes; the 4 freed ones keep their old text and become the hole
    // (6, 4).
    EXPECT_EQ(lee_fichero(".DAT"), "aaaaxybbbbrrrrrr");
    EXPECT_EQ(lee_fichero(".IDX"), indice(2, 1, 16, {{"A", 0, 4, 6, 10}, {"B", 4, 2}}, {{6, 4}}));
}

// ---------------------------------------------------------------- access log

TEST_F(Indexado, RegistroDeAccesos)
{
    idx_crea_fichero(N, 1);
    char *usuario = sis_nombre_usuario();
    const std::string yo = usuario;
    cad_libera(usuario);

    time_t t0 = time(NULL);
    for (const char *datos : {"uno", "dos"}) {
        idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        graba(f, "A", datos);
        ASSERT_TRUE(idx_cierra_abierto(f));
    }
    time_t t1 = time(NULL);
    idx_fichero_t *f = idx_abre(N, IDX_FICH_LECTURA, FALSO);
    ASSERT_NE(f, nullptr);
    // One entry for each save, repeats of one user included; opening to read adds none.
    EXPECT_EQ(usuarios(f), (std::vector<std::string>{yo, yo}));
    for (uint32_t i = 0; i < 2; i++) {
        const idx_entrada_registro_t *e = static_cast<idx_entrada_registro_t *>(arr_GetPuntero(f->registro, i));
        EXPECT_GE(e->tiempo, t0);
        EXPECT_LE(e->tiempo, t1);
        time_t t = e->tiempo;
        struct tm local;
        localtime_r(&t, &local);
        // The fields hold local time in the ranges of struct tm: months from 0 and years from
        // 1900.
        EXPECT_EQ((std::vector<int>{e->segundos, e->minutos, e->hora, e->dia, e->mes, e->anyo, e->dia_semana,
                                    e->dia_anyo}),
                  (std::vector<int>{local.tm_sec, local.tm_min, local.tm_hour, local.tm_mday, local.tm_mon,
                                    local.tm_year, local.tm_wday, local.tm_yday}));
    }
    idx_cierra_abierto(f);

    // A full log drops its oldest entry.
    std::vector<std::string> cincuenta;
    // Names numbered in order make it plain which entry is dropped: U100 goes, U101 comes first
    // and the current user is last.
    for (int i = 0; i < IDX_MAX_REGISTRO; i++) cincuenta.push_back("U" + std::to_string(100 + i));
    escribe(".IDX", indice(2, 1, 3, {{"A", 0, 3}}, {}, cincuenta));
    escribe(".DAT", "abc");
    f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    EXPECT_EQ(usuarios(f), cincuenta);
    graba(f, "B", "x");
    ASSERT_TRUE(idx_cierra_abierto(f));
    std::vector<std::string> despues(cincuenta.begin() + 1, cincuenta.end());
    despues.push_back(yo);
    f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    EXPECT_EQ(usuarios(f), despues);

    // A save in a test run leaves the log empty.
    graba(f, "C", "y");
    // Set after the change and before the close: whether this is a test run counts when saving,
    // not when opening.
    en_prueba();
    ASSERT_TRUE(idx_cierra_abierto(f));
    f = idx_abre(N, IDX_FICH_LECTURA, FALSO);
    EXPECT_THAT(usuarios(f), IsEmpty());
    idx_cierra_abierto(f);
}

// ---------------------------------------------------------------- older versions

TEST_F(Indexado, VersionesCeroYUnoSeLeen)
{
    char *usuario = sis_nombre_usuario();
    const std::string yo = usuario;
    cad_libera(usuario);
    for (int version : {0, 1}) {
        // K1 [0, 3), a free block [3, 5), K2 [5, 9).
        escribe(".IDX", indice(version, 2, 9, {{"K1", 0, 3}, {"K2", 5, 4}}, {{3, 2}}));
        escribe(".DAT", "abczzdefg");
        idx_fichero_t *f = idx_abre(N, IDX_FICH_LECTURA, FALSO);
        ASSERT_NE(f, nullptr) << version;
        EXPECT_EQ(f->version, version);
        EXPECT_EQ(f->tamClave, 2);
        ASSERT_TRUE(idx_abre_nivel_lectura(f));
        EXPECT_EQ(contenido(f), (Contenido{{"K1", "abc"}, {"K2", "defg"}})) << version;
        idx_cierra_nivel_lectura(f);
        for (uint32_t i = 0; i < 2; i++) {
            EXPECT_EQ(f->ocupado[i].tamanyo_relaciones, 0);
            EXPECT_EQ(f->ocupado[i].offset_relaciones, IDX_SIN_BLOQUE);
        }
        EXPECT_THAT(usuarios(f), IsEmpty());
        idx_cierra_abierto(f);

        f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        graba(f, "K3", "hi");   // fills the free block exactly
        EXPECT_EQ(offsets(f)["K3"], 3);
        EXPECT_THAT(libres(f), IsEmpty());
        ASSERT_TRUE(idx_cierra_abierto(f));
        EXPECT_EQ(lee_fichero(".DAT"), "abchidefg");
        // A save writes version 2 whatever version was read, so the log starts here with its first
        // entry.
        EXPECT_EQ(lee_fichero(".IDX").substr(0, 4), std::string("\xFF\xFF\x02\x00", 4)) << version;
        f = idx_abre(N, IDX_FICH_LECTURA, FALSO);
        EXPECT_EQ(f->version, 2);
        EXPECT_EQ(usuarios(f), std::vector<std::string>{yo});
        idx_cierra_abierto(f);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The index claims 999 bytes and the file has 7, so the size is taken from the file. It is not cut
// to 3, the end of A: the bytes [3, 7) belong to no block and are left alone, and B starts at 7.
TEST_F(Indexado, TamanoDeDatosMalGrabadoSeCorrige)
{
    for (bool avisar : {false, true}) {
        plat_caja_reinicia();
        if (avisar) entorno_.pon("COMPROBARTAMANYO", "1");
        escribe(".IDX", indice(2, 1, 999, {{"A", 0, 3}}, {}));
        escribe(".DAT", "abcdefg");
        idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->tam_fdatos, 7);
        graba(f, "B", "xy");
        EXPECT_EQ(offsets(f)["B"], 7);   // new blocks go to the end of the file as it is
        idx_cierra_abierto(f);
        entorno_.devuelve();
        if (avisar)
            EXPECT_THAT(cajas(), ElementsAre(HasSubstr("Se corrige el tamano de datos mal grabado")));
        else
            EXPECT_THAT(cajas(), IsEmpty());
    }
}

// ---------------------------------------------------------------- damaged indexes

TEST_F(Indexado, IndiceDanyadoParaNombrandoElFichero)
{
    const std::string datos = "abcdefgh";
    struct Caso {
        const char *nombre;
        std::string bytes;
    };
    // Positions for replace(): 4 is the key length, 10 the number of keys, 14 the number of free
    // blocks and 31 the log count. The block outside the data ends at 6 + 3 = 9, past the 8 bytes
    // there are. A version 0 index with one such key takes 14 + 9 = 23 bytes, so a cut at 20 falls
    // inside the size of its block.
    const Caso casos[] = {
        {"cabecera corta", std::string("\xFF\xFF\x02\x00\x04", 5)},
        {"demasiadas claves", indice(2, 1, 8, {{"A", 0, 3}}, {}).replace(10, 4, le(0x7FFFFFFF, 4))},
        {"demasiados libres", indice(2, 1, 8, {{"A", 0, 3}}, {}).replace(14, 4, le(0x10000000, 4))},
        {"clave enorme", indice(2, 1, 8, {{"A", 0, 3}}, {}).replace(4, 2, le(0xFFF0, 2))},
        {"registro enorme", indice(2, 1, 8, {{"A", 0, 3}}, {}).replace(31, 4, le(0x40000000, 4))},
        {"bloque fuera de los datos", indice(2, 1, 8, {{"A", 6, 3}}, {})},
        {"bloque de tamano cero", indice(2, 1, 8, {{"A", 0, 0}}, {})},
        {"libre negativo", indice(2, 1, 8, {{"A", 0, 3}}, {{3, 0x80000000u}})},
        {"version cero corta", indice(0, 1, 8, {{"A", 0, 3}}, {}).substr(0, 20)},
    };
    for (const Caso &c : casos) {
        escribe(".IDX", c.bytes);
        escribe(".DAT", datos);
        // EXPECT_EXIT opens the file in a child process, so the exit with code 4 does not end the
        // test and the next case starts afresh.
        EXPECT_EXIT(idx_abre(N, IDX_FICH_LECTURA, FALSO), ::testing::ExitedWithCode(4),
                    "Error leyendo fichero .*PRUEBA\\.IDX")
            << c.nombre;
    }

    // A newer version is a failed check; after Ignore nothing is handed out.
    escribe(".IDX", indice(2, 1, 8, {{"A", 0, 3}}, {}).replace(2, 2, le(3, 2)));
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(idx_abre(N, IDX_FICH_ESCRITURA, FALSO), nullptr);
    EXPECT_THAT(cajas(), ElementsAre(Informe("fichero->version <= Version_actual")));
    EXPECT_EQ(lee_fichero(".DAT"), datos);
}

TEST_F(Indexado, SolapesComprobadosConChequeaIdx)
{
    entorno_.pon("CHEQUEA_IDX", "1");
    struct Caso {
        std::vector<Clave> claves;
        Libres libres;
        std::vector<std::string> informes;
    };
    // Blocks are half open, so touching is no overlap: [0, 4), [4, 8) and [8, 10) pass. In the
    // second case A and B share byte 4, in the third the hole shares byte 3 with A, and in the
    // last the two holes share byte 6.
    const Caso casos[] = {
        {{{"A", 0, 4}, {"B", 4, 4}}, {{8, 2}}, {}},
        {{{"A", 0, 5}, {"B", 4, 4}}, {}, {"interseccionan_ocupados==FALSO"}},
        {{{"A", 0, 4}, {"B", 6, 4}}, {{3, 2}}, {"interseccionan_ocupados_libres==FALSO"}},
        {{{"A", 0, 4}, {"B", 8, 2}}, {{4, 3}, {6, 2}}, {"interseccionan_libres==FALSO"}},
    };
    for (const Caso &c : casos) {
        plat_caja_reinicia();
        // More answers than a case needs; an unexpected extra report is then listed by cajas()
        // instead of ending the program.
        for (int i = 0; i < 4; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
        escribe(".IDX", indice(2, 1, 10, c.claves, c.libres));
        escribe(".DAT", "0123456789");
        idx_fichero_t *f = idx_abre(N, IDX_FICH_LECTURA, FALSO);
        ASSERT_NE(f, nullptr);
        idx_cierra_abierto(f);
        std::vector<::testing::Matcher<std::string>> esperados;
        for (const std::string &e : c.informes) esperados.push_back(Informe(e));
        EXPECT_THAT(cajas(), ::testing::ElementsAreArray(esperados));
    }
}

// ---------------------------------------------------------------- backups

TEST_F(Indexado, CopiasCompletasSeRestauranAlAbrirParaEscribir)
{
    const std::string idx_viejo = indice(2, 1, 3, {{"A", 0, 3}}, {});
    const std::string idx_nuevo = indice(2, 1, 12, {{"A", 0, 3}, {"B", 3, 9}}, {});
    struct Caso {
        const char *nombre;
        // The marker file .$$$ stands for backups still being made: the live files are then the
        // whole ones and the backups must not replace them.
        bool marca;
        int16_t acceso;
        bool restaura;
    };
    const Caso casos[] = {
        {"copias sin marca, escritura", false, IDX_FICH_ESCRITURA, true},
        {"copias con marca: a medio hacer", true, IDX_FICH_ESCRITURA, false},
        {"lectura: no se toca", false, IDX_FICH_LECTURA, false},
    };
    for (const Caso &c : casos) {
        for (auto &e : std::filesystem::directory_iterator(u_.en("usr/VELK")))
            if (e.is_regular_file()) std::filesystem::remove(e.path());
        // The live files hold a save cut short: longer than the backups.
        escribe(".IDX", idx_nuevo);
        // Twelve bytes over a backup of three: a restore that did not shorten the file would leave
        // NUEVOSXXY behind.
        escribe(".DAT", "abcNUEVOSXXY");
        escribe(".ID$", idx_viejo);
        escribe(".DA$", "abc");
        if (c.marca) escribe(".$$$", "");
        idx_fichero_t *f = idx_abre(N, c.acceso, FALSO);
        ASSERT_NE(f, nullptr) << c.nombre;
        if (c.restaura) {
            EXPECT_EQ(lee_fichero(".IDX"), idx_viejo) << c.nombre;   // no tail of the longer file
            EXPECT_EQ(lee_fichero(".DAT"), "abc") << c.nombre;
            EXPECT_THAT(ficheros(), ElementsAre("PRUEBA.DAT", "PRUEBA.IDX")) << c.nombre;
            EXPECT_EQ(contenido(f), (Contenido{{"A", "abc"}})) << c.nombre;
        } else {
            EXPECT_EQ(lee_fichero(".IDX"), idx_nuevo) << c.nombre;
            EXPECT_TRUE(std::filesystem::exists(en(".ID$"))) << c.nombre;
            EXPECT_EQ(f->num_bloques_ocupados, 2u) << c.nombre;
        }
        idx_cierra_abierto(f);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

// The save hook of a child process: killed at one step.
int s_paso_muerte = 0;
// SIGKILL cannot be caught, so no exit handler runs and no stream is flushed: the disk keeps just
// what had been written by this step. Step 0 matches no call, and the save runs to its end.
void muere_en_paso(idx_fichero_t *, int paso)
{
    if (paso == s_paso_muerte) raise(SIGKILL);
}

TEST_F(Indexado, MuerteEnCadaPasoDelGuardadoNoMezcla)
{
    // C stays the same and D is new, so a mix of old and new records equals neither map.
    const Contenido viejo = {{"A", std::string(100, 'a')}, {"B", std::string(100, 'b')}, {"C", std::string(100, 'c')}};
    const Contenido nuevo = {{"A", std::string(150, 'A')},
                             {"B", std::string(100, 'B')},
                             {"C", std::string(100, 'c')},
                             {"D", std::string(40, 'D')}};
    struct Caso {
        int paso;
        bool queda_nuevo;
    };
    // The turning point is the removal of the index backup. Up to IDX_PASO_INDICE the next opening
    // for writing gives the old records, even with the new index written; from
    // IDX_PASO_COPIA_BORRADA on it gives the new ones. A step added to the save needs a row here
    // on the right side of that point.
    const Caso casos[] = {
        {IDX_PASO_BLOQUEADO, false},   {IDX_PASO_MARCA, false},  {IDX_PASO_COPIA_INDICE, false},
        {IDX_PASO_COPIAS, false},      {IDX_PASO_BLOQUE, false}, {IDX_PASO_DATOS, false},
        {IDX_PASO_INDICE_A_MEDIAS, false}, {IDX_PASO_INDICE, false}, {IDX_PASO_COPIA_BORRADA, true},
        {IDX_PASO_FIN, true},          {0, true},
    };
    for (const Caso &c : casos) {
        for (auto &e : std::filesystem::directory_iterator(u_.en("usr/VELK")))
            if (e.is_regular_file()) std::filesystem::remove(e.path());
        crea(1, {{"A", viejo.at("A")}, {"B", viejo.at("B")}, {"C", viejo.at("C")}});

        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
            if (f == NULL) _exit(1);
            // B in its place, A moved to the end, D into A's old block: three
            // separate writes to the data file.
            graba(f, "B", nuevo.at("B"));
            graba(f, "A", nuevo.at("A"));
            graba(f, "D", nuevo.at("D"));
            s_paso_muerte = c.paso;
            idx_pon_gancho_guardado(muere_en_paso);
            // _exit leaves out the exit handler that saves open files, so the result comes from
            // idx_guarda alone.
            _exit(idx_guarda(f) ? 0 : 2);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        if (c.paso != 0) EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << c.paso;
        else EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);

        EXPECT_EQ(contenido_escribiendo(), c.queda_nuevo ? nuevo : viejo) << "paso " << c.paso;
        // The next save leaves no backup and no marker behind.
        idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        graba(f, "E", "e");
        ASSERT_TRUE(idx_cierra_abierto(f));
        EXPECT_THAT(ficheros(), ElementsAre("PRUEBA.DAT", "PRUEBA.IDX")) << "paso " << c.paso;
        Contenido despues = c.queda_nuevo ? nuevo : viejo;
        despues["E"] = "e";
        EXPECT_EQ(contenido_escribiendo(), despues) << "paso " << c.paso;
    }
}

// ---------------------------------------------------------------- sharing

int s_tubo = -1;
// Runs inside the save, once the writer holds its locks. The byte tells the other program to come,
// and the real pause keeps the locks on while that one tries to open.
void avisa_y_espera(idx_fichero_t *, int paso)
{
    if (paso != IDX_PASO_BLOQUEADO) return;
    char c = 1;
    if (write(s_tubo, &c, 1) != 1) _exit(5);
    usleep(400 * 1000);   // the other program comes now
}

// The parent asks to write while the child is inside its save; it must fall back to reading and
// still see B, not the old index or half of the new one.
TEST_F(Indexado, OtroProgramaEscribeYElLectorEsperaYLeeLoNuevo)
{
    crea(1, {{"A", "viejo"}});
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        close(tubo[0]);
        idx_fichero_t *f = idx_abre_exigiendo(N, IDX_FICH_ESCRITURA, FALSO);
        if (f == NULL) _exit(1);
        graba(f, "B", "nuevo");
        s_tubo = tubo[1];
        idx_pon_gancho_guardado(avisa_y_espera);
        _exit(idx_cierra_abierto(f) ? 0 : 2);
    }
    // The parent's copy of the write end is closed, so that a child that dies early gives end of
    // file below and not an endless read.
    close(tubo[1]);
    char c;
    ASSERT_EQ(read(tubo[0], &c, 1), 1);   // the writer holds its locks now

    idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(idx_tipo_acceso(f), IDX_FICH_LECTURA);   // the other one writes
    EXPECT_GE(plat_reloj_ms(), 1000u);                  // it waited for the index
    ASSERT_TRUE(idx_abre_nivel_lectura(f));
    EXPECT_EQ(contenido(f), (Contenido{{"A", "viejo"}, {"B", "nuevo"}}));
    idx_cierra_nivel_lectura(f);
    EXPECT_TRUE(idx_cierra_abierto(f));
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    close(tubo[0]);
    EXPECT_THAT(cajas(), IsEmpty());
}

TEST_F(Indexado, AperturaExclusivaEsperaAlOtroPrograma)
{
    crea(1, {{"A", "viejo"}});
    // ida carries the child's word that it has the file open; vuelta carries the order to save and
    // close. The parent's first checks lie between the two, so the file is in use during them.
    int ida[2], vuelta[2];
    ASSERT_EQ(pipe(ida), 0);
    ASSERT_EQ(pipe(vuelta), 0);
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
        if (f == NULL || idx_tipo_acceso(f) != IDX_FICH_ESCRITURA) _exit(1);
        char c = 1;
        if (write(ida[1], &c, 1) != 1 || read(vuelta[0], &c, 1) != 1) _exit(2);
        // Gives the parent time to reach its exclusive open, so that it meets the file still in
        // use.
        usleep(300 * 1000);
        graba(f, "B", "del otro");
        _exit(idx_cierra_abierto(f) ? 0 : 3);
    }
    char c;
    ASSERT_EQ(read(ida[0], &c, 1), 1);

    // Without exclusivo the second program reads; demanding write is a failed check.
    idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(idx_tipo_acceso(f), IDX_FICH_LECTURA);
    idx_cierra_abierto(f);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    f = idx_abre_exigiendo(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    EXPECT_THAT(cajas(), ElementsAre(Informe("fichero->tipo_acceso == tipo_acceso")));
    idx_cierra_abierto(f);

    c = 1;
    ASSERT_EQ(write(vuelta[1], &c, 1), 1);
    f = idx_abre(N, IDX_FICH_ESCRITURA, CIERTO);   // waits until the other one closes
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(idx_tipo_acceso(f), IDX_FICH_ESCRITURA);
    EXPECT_GE(plat_reloj_ms(), 500u);
    EXPECT_EQ(contenido(f), (Contenido{{"A", "viejo"}, {"B", "del otro"}}));
    EXPECT_TRUE(idx_cierra_abierto(f));
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    for (int t : {ida[0], ida[1], vuelta[0], vuelta[1]}) close(t);
}

// w keeps the right to write, so r gets read access although it asked for more. What r knows is
// the index as of its open; opening a level locks the index and reads it again, which is when B
// appears. Levels nest, and the lock goes with the last one closed.
TEST_F(Indexado, LectorLeeSoloDentroDeUnNivelYVeLoGuardado)
{
    crea(1, {{"A", "uno"}});
    idx_fichero_t *w = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    idx_fichero_t *r = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);   // as a second program
    ASSERT_EQ(idx_tipo_acceso(w), IDX_FICH_ESCRITURA);
    ASSERT_EQ(idx_tipo_acceso(r), IDX_FICH_LECTURA);

    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(lee(r, "A"), "uno");   // read outside a level: reported, still read
    EXPECT_THAT(cajas(), ElementsAre(Informe("fichero->numNiveles != 0")));
    plat_caja_reinicia();

    graba(w, "B", "dos");
    ASSERT_TRUE(idx_guarda(w));
    EXPECT_FALSE(idx_existe_clave(r, "B"));   // read at its open
    ASSERT_TRUE(idx_abre_nivel_lectura(r));
    ASSERT_TRUE(idx_abre_nivel_lectura(r));   // nested
    EXPECT_EQ(contenido(r), (Contenido{{"A", "uno"}, {"B", "dos"}}));
    idx_cierra_nivel_lectura(r);
    EXPECT_NE(r->bloqueo_idx, nullptr);        // the outer level still holds the index
    idx_cierra_nivel_lectura(r);
    EXPECT_EQ(r->bloqueo_idx, nullptr);
    EXPECT_TRUE(idx_cierra_abierto(r));
    EXPECT_TRUE(idx_cierra_abierto(w));
    EXPECT_THAT(cajas(), IsEmpty());
}

TEST_F(Indexado, SinCerrojoDeLecturaNoSeEntregaNiSePierdeNada)
{
    crea(1, {{"A", "uno"}, {"B", "dos"}});
    const std::string idx_antes = lee_fichero(".IDX");
    FILE *otro = lc_fopen("\\usr\\VELK\\PRUEBA.IDX", "rb", MOD, __LINE__);
    ASSERT_TRUE(lc_bloquea(otro, 0, SEEK_SET, 1000));
    {
        Abandona usuario(2500, ESPERA_BLOQUEO);
        // The wait is given up at 2500 virtual ms. The open must then give NULL, not a file with
        // an empty table that a later save would write over the good index.
        EXPECT_EQ(idx_abre(N, IDX_FICH_ESCRITURA, FALSO), nullptr);
    }
    EXPECT_THAT(cajas(), ElementsAre(HasSubstr("cancelar"), HasSubstr("No se puede bloquear para leer")));
    lc_fclose(otro);
    EXPECT_EQ(lee_fichero(".IDX"), idx_antes);
    EXPECT_EQ(contenido_escribiendo(), (Contenido{{"A", "uno"}, {"B", "dos"}}));
}

TEST_F(Indexado, GuardadoFallidoSigueAbiertoYSeReintenta)
{
    crea(1, {{"A", "uno"}});
    idx_fichero_t *w = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    graba(w, "B", "dos");
    FILE *otro = lc_fopen("\\usr\\VELK\\PRUEBA.IDX", "rb", MOD, __LINE__);
    ASSERT_TRUE(lc_bloquea(otro, 0, SEEK_SET, 1000));
    {
        Abandona usuario(2500, ESPERA_BLOQUEO);
        // A close that cannot save returns false and keeps w valid with its changes; the caller
        // must still close it.
        EXPECT_FALSE(idx_cierra_abierto(w));
    }
    EXPECT_THAT(cajas(), ElementsAre(HasSubstr("cancelar"), HasSubstr("No se han guardado los datos modificados")));
    EXPECT_EQ(lee(w, "B"), "dos");   // still open, the change still held
    ASSERT_TRUE(lc_desbloquea(otro, 0, SEEK_SET, 1000));
    EXPECT_TRUE(idx_cierra_abierto(w));
    lc_fclose(otro);
    EXPECT_EQ(contenido_escribiendo(), (Contenido{{"A", "uno"}, {"B", "dos"}}));

    // Left open after a failed close, it is saved by the exit handler.
    EXPECT_EXIT(
        {
            idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
            graba(f, "C", "tres");
            FILE *g = lc_fopen("\\usr\\VELK\\PRUEBA.IDX", "rb", MOD, __LINE__);
            lc_bloquea(g, 0, SEEK_SET, 1000);
            {
                Abandona usuario(2500, ESPERA_BLOQUEO);
                if (idx_cierra_abierto(f)) _exit(1);
            }
            lc_fclose(g);
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // C was written by the child: g was closed before exit(0), so the exit handler could lock the
    // index. Had the close succeeded, _exit(1) would have failed the test.
    EXPECT_EQ(contenido_escribiendo(), (Contenido{{"A", "uno"}, {"B", "dos"}, {"C", "tres"}}));
}

TEST_F(Indexado, SalidaGuardaLoAbiertoSalvoSiUnInformeTerminaElPrograma)
{
    crea(1, {{"A", "uno"}});
    EXPECT_EXIT(
        {
            idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
            graba(f, "B", "dos");
            exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(contenido_escribiendo(), (Contenido{{"A", "uno"}, {"B", "dos"}}));

    EXPECT_EXIT(
        {
            idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
            graba(f, "A", "cambiado a medias");
            graba(f, "C", "tres");
            error_aserto("prueba", MOD, __LINE__);   // Abort: the report ends the program
        },
        ::testing::ExitedWithCode(4), "");
    // The report ended the program with changes half made, and these are left out: A keeps its old
    // text, C is absent, and no backup shows that a save was begun.
    EXPECT_EQ(contenido_escribiendo(), (Contenido{{"A", "uno"}, {"B", "dos"}}));
    EXPECT_THAT(ficheros(), ElementsAre("PRUEBA.DAT", "PRUEBA.IDX"));
}

// The save hook: another program tries a lock far past the old index.
BOOL s_cubierto = FALSO;
// s_cubierto is true when byte 1500 is refused. g is a stream of its own, so it conflicts with the
// one that saves.
void prueba_cerrojo(idx_fichero_t *, int paso)
{
    if (paso != IDX_PASO_BLOQUEADO) return;
    FILE *g = lc_fopen("\\usr\\VELK\\PRUEBA.IDX", "rb", MOD, __LINE__);
    s_cubierto = !lc_bloquea(g, 1500, SEEK_SET, 1);
    lc_fclose(g);
}

// The stored index has 22 bytes when the save takes its lock. With 100 rows of 4 + 4 + 4 + 4 = 16
// bytes it grows past 18 + 1600 = 1618, so byte 1500 lies outside the old index and inside the new
// one. A lock sized by the old file would leave that byte free.
TEST_F(Indexado, CerrojoDelGuardadoCubreElIndiceQueCrece)
{
    idx_crea_fichero(N, 4);
    idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    for (int i = 0; i < 100; i++) {
        char clave[8];
        snprintf(clave, sizeof clave, "K%03d", i);
        graba(f, clave, "x");
    }
    idx_pon_gancho_guardado(prueba_cerrojo);
    ASSERT_TRUE(idx_cierra_abierto(f));
    EXPECT_TRUE(s_cubierto);
    EXPECT_GT(std::filesystem::file_size(en(".IDX")), 1500u);
}

// ---------------------------------------------------------------- keys and files

TEST_F(Indexado, ClavesRellenasYLecturaHastaElFinal)
{
    crea(10, {{"GRUPO001  ", "abc"}});
    idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    char *clave = idx_clave_rellena(f, "GRUPO001");
    EXPECT_STREQ(clave, "GRUPO001  ");
    EXPECT_TRUE(idx_existe_clave(f, clave));
    EXPECT_EQ(idx_posicion_clave(f, clave), 0u);
    idx_datos_t *d = idx_lee_datos(f, clave);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ocupado, 3u);
    EXPECT_EQ(d->offset, 0);
    char b[4] = "";
    // After these three bytes offset equals ocupado, so the next byte asked for fails the check
    // and, after Ignore, comes back as 0.
    idx_lee_bytes(b, 1, 3, d);
    EXPECT_STREQ(b, "abc");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(idx_lee_byte(d), 0);
    EXPECT_THAT(cajas(), ElementsAre(Informe("(unsigned long)(datos->offset + tam) <= datos->ocupado")));
    idx_libera_datos(d);
    cad_libera(clave);

    plat_caja_reinicia();
    for (int i = 0; i < 3; i++) plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    // ULONG_MAX means no such key. A key that is not padded is a failed check of its own; of the
    // two calls for the absent GRUPO002, one passes in silence, since two boxes come in all.
    EXPECT_EQ(idx_posicion_clave(f, "GRUPO001"), ULONG_MAX);   // not the key length
    EXPECT_EQ(idx_posicion_clave(f, "GRUPO002  "), ULONG_MAX);
    EXPECT_EQ(idx_lee_datos(f, "GRUPO002  "), nullptr);
    EXPECT_THAT(cajas(), ElementsAre(Informe("strlen(clave) == fichero->tamClave"), Informe("pos != ULONG_MAX")));
    idx_cierra_abierto(f);
}

TEST_F(Indexado, CopiaYBorrado)
{
    crea(1, {{"A", "uno"}});
    EXPECT_TRUE(idx_copia(N, "\\usr\\VELK\\OTRO"));
    EXPECT_EQ(UnidadPrueba::lee(u_.en("usr/VELK/OTRO.IDX")), lee_fichero(".IDX"));
    EXPECT_EQ(UnidadPrueba::lee(u_.en("usr/VELK/OTRO.DAT")), "uno");
    EXPECT_FALSE(idx_copia("\\usr\\VELK\\NOHAY", "\\usr\\VELK\\OTRO2"));

    idx_borra(N);
    EXPECT_FALSE(idx_existe_fichero(N));
    EXPECT_THAT(ficheros(), ElementsAre("OTRO.DAT", "OTRO.IDX"));
    idx_borra(N);   // nothing left: a warning
    // The count covers the whole test up to here: the failed copy and the first idx_borra showed
    // no box.
    EXPECT_EQ(plat_caja_num_mostradas(), 1);

    // A file whose keys are all gone keeps no data file.
    idx_crea_fichero(N, 1);
    idx_fichero_t *f = idx_abre(N, IDX_FICH_ESCRITURA, FALSO);
    EXPECT_TRUE(std::filesystem::exists(en(".DAT")));
    EXPECT_TRUE(idx_cierra_abierto(f));
    // With no block in use, the close removes the data file that the open had made.
    EXPECT_FALSE(std::filesystem::exists(en(".DAT")));
    f = idx_abre(N, IDX_FICH_LECTURA, FALSO);   // and still opens for reading
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->num_bloques_ocupados, 0u);
    EXPECT_TRUE(idx_cierra_abierto(f));
}

// ---------------------------------------------------------------- many keys in any order

// FNV-1a of a file's bytes, to compare whole files with the ones this
// sequence of writes gave before the keys were kept apart from the table.
uint64_t huella(const std::string &bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

// A fixed pseudo-random sequence, the same on every platform.
struct Azar {
    // The whole state: each call moves it on, so one call more or less in the test changes what
    // follows and both expected hashes.
    uint64_t x;
    uint32_t siguiente(uint32_t n)
    {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        // Takes the high bits, since the low ones of such a generator repeat after short cycles.
        // The result lies in 0 to n - 1, and n must not be 0.
        return static_cast<uint32_t>((x >> 33) % n);
    }
};

// Seven digits with leading zeros: eight characters, the key length of the file, and text order is
// number order.
std::string clave_de(uint32_t i)
{
    char k[16];
    snprintf(k, sizeof k, "K%07u", i);
    return k;
}

std::string registro_de(uint32_t i, uint32_t version)
{
    // Sizes run from 1 to 97. Each version adds 11 to the sum, so record 2 has 75 bytes in version
    // 0 and 86 in version 1, and a rewrite with another version changes the size.
    std::string r(1 + (i * 37 + version * 11) % 97, '\0');
    for (size_t j = 0; j < r.size(); j++) r[j] = static_cast<char>('a' + (i + j + version) % 26);
    return r;
}

TEST_F(Indexado, ClavesEnCualquierOrdenDanLosMismosFicheros)
{
    en_prueba();   // no time in the log: the bytes depend on the writes alone
    const uint32_t n = 5000, mas = 2000;
    std::vector<uint32_t> orden(n + mas);
    for (uint32_t i = 0; i < n + mas; i++) orden[i] = i;
    Azar azar{12345};
    // A Fisher-Yates shuffle with the test's own generator, as std::shuffle may give another order
    // with another library.
    for (uint32_t i = n + mas - 1; i > 0; i--) std::swap(orden[i], orden[azar.siguiente(i + 1)]);
    std::map<std::string, std::string> esperado;
    auto pon = [&](idx_fichero_t *f, uint32_t i, uint32_t version) {
        std::string r = registro_de(i, version);
        graba(f, clave_de(i), r);
        esperado[clave_de(i)] = r;
    };

    idx_crea_fichero(N, 8);
    idx_fichero_t *f = idx_abre_exigiendo(N, IDX_FICH_ESCRITURA, FALSO);
    ASSERT_NE(f, nullptr);
    for (uint32_t k = 0; k < n; k++) pon(f, orden[k], 0);
    // Rewrites of other sizes free blocks and fill holes; some keep theirs.
    for (uint32_t k = 0; k < 1500; k++) pon(f, orden[azar.siguiente(n)], 1 + azar.siguiente(3));
    // Saved halfway with the file left open: the keys that follow are added to a table already
    // stored.
    ASSERT_TRUE(idx_guarda(f));
    for (uint32_t k = n; k < n + mas; k++) {
        pon(f, orden[k], 0);
        // The index drawn is below k, so it picks a key written already, and the rewrite adds
        // none.
        if (k % 4 == 0) pon(f, orden[azar.siguiente(k)], 5 + azar.siguiente(3));
        if (k % 500 == 0) {
            EXPECT_TRUE(idx_existe_clave(f, clave_de(orden[k]).c_str()));
        }
        if (k == n + 1000) {   // a position asked for halfway: the table is whole then
            // Key 0 sorts before the rest. The check also needs it among the 6001 keys written by
            // now, which depends on the seed.
            EXPECT_EQ(idx_posicion_clave(f, clave_de(0).c_str()), 0ul);
            EXPECT_EQ(f->num_bloques_ocupados, esperado.size());
        }
    }
    EXPECT_EQ(lee(f, clave_de(orden[n + 7])), esperado[clave_de(orden[n + 7])]);   // before the save
    ASSERT_TRUE(idx_cierra_abierto(f));

    std::string idx = lee_fichero(".IDX"), dat = lee_fichero(".DAT");
    // The key table is in key order, whatever the order of the writes.
    ASSERT_GE(idx.size(), 18u + (n + mas) * 20u);
    // Byte 10 holds the number of keys. Without relation blocks each row takes 8 + 4 + 4 + 4 = 20
    // bytes after the 18 of the header, so row i starts at 18 + i * 20.
    EXPECT_EQ(idx.substr(10, 4), le(n + mas, 4));
    std::vector<std::string> tabla;
    for (uint32_t i = 0; i < n + mas; i++) tabla.push_back(idx.substr(18 + i * 20, 8));
    std::vector<std::string> claves;
    for (const auto &c : esperado) claves.push_back(c.first);
    EXPECT_EQ(tabla, claves);
    // And both files are byte for byte those this sequence always gave.
    EXPECT_EQ(huella(idx), 1980282172749003819ull) << idx.size();
    // The data hash depends on where each block was put: another choice among holes would change
    // it though the records still read back right.
    EXPECT_EQ(huella(dat), 16722616174460504392ull) << dat.size();
    EXPECT_EQ(contenido_escribiendo(), esperado);
}

}   // namespace

// Pointers compare by identity, as the condition of a pointer-array search.
TEST(IdxComparaPunteros, PorIdentidad)
{
    // Equal values at two addresses: a comparison of the contents would call them the same and the
    // second check would fail.
    int a = 1, b = 1;
    EXPECT_EQ(idx_compara_punteros(&a, &a), CIERTO);
    EXPECT_EQ(idx_compara_punteros(&a, &b), FALSO);
    array_t *arr = arr_CrearPunteros();
    arr_AnyadirPuntero(arr, &b);
    arr_AnyadirPuntero(arr, &a);
    int32_t pos = -1;
    EXPECT_TRUE(arr_ExisteEstructura(arr, &a, idx_compara_punteros, &pos));
    EXPECT_EQ(pos, 1);
    arr_DestruirSiExiste(arr);
}
