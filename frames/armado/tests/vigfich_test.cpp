// Tests of the frame file of a job: whether it holds frames, by the key of
// the group count or of a group, and its deletion with the results folder.
#include "vigfich.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "datmater.h"
#include "idxdatos.h"
#include "obra.h"
#include "obrafich.h"
#include "obrapath.h"
#include "portico.h"
#include "prueba_informes.h"
#include "prueba_portico.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkdir.h"
#include "velkidx.h"
#include "velkconf.h"
#include "velkstr.h"
#include "vigdatos.h"
#include "vigmed.h"
#include "vigopc.h"

namespace {

// A job named CASA with three groups of floors, on a test unit of its own, and helpers that write
// and read its frame file key by key, below the functions under test. The helpers open the file
// themselves, so they are used while the module has it closed.
class Vigfich : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        obra_crea(&o, CIERTO, FALSO);
        char r[VELK_MAX_PATH];
        obra_nombre_fichero(NULL, "CASA", CIERTO, FALSO, r, sizeof r);
        // `r` is local to this function, so the job keeps a copy.
        o.nombre = cad_duplica(r);
        o.titulo_1 = cad_duplica("Casa");
        for (uint16_t n : {1, 1, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // The frame file with one u16 record under each key given.
    void porticos(std::initializer_list<const char *> claves)
    {
        // The results folder must be there before the index file can be created in it.
        opath_crea_carpeta(o.nombre, "RES");
        char *n = vig_nombre_fichero_porticos(o.nombre);
        // An earlier file is removed first, so the new one holds just the keys given and a table
        // of cases does not carry records from row to row.
        if (idx_existe_fichero(n)) idx_borra(n);
        idx_crea_fichero(n, 8);
        idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
        for (const char *c : claves) {
            idx_datos_t *d = idx_crea_datos(8);
            idx_graba_ushort(1, d);
            // Keys are filled out to the form this file uses before they are stored or looked up.
            // The result is a new string, released after use.
            char *clave = idx_clave_rellena(f, c);
            idx_graba_datos(f, clave, d);
            cad_libera(clave);
        }
        // The file is closed here, so the code under test opens it by itself.
        idx_cierra_abierto(f);
        cad_libera(n);
    }
    // The frame file with the u16 value given under each key.
    void porticos_con(std::initializer_list<std::pair<const char *, uint16_t>> claves)
    {
        // Starts from a file without keys and opens it again to add the records with their values.
        porticos({});
        char *n = vig_nombre_fichero_porticos(o.nombre);
        idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
        for (const auto &c : claves) {
            idx_datos_t *d = idx_crea_datos(8);
            idx_graba_ushort(c.second, d);
            char *clave = idx_clave_rellena(f, c.first);
            idx_graba_datos(f, clave, d);
            cad_libera(clave);
        }
        idx_cierra_abierto(f);
        cad_libera(n);
    }
    // The bytes stored under a key of the job's frame file ("" when none).
    std::string bytes(const char *texto)
    {
        char *n = vig_nombre_fichero_porticos(o.nombre);
        idx_fichero_t *f = idx_abre(n, IDX_FICH_LECTURA, FALSO);
        cad_libera(n);
        char *clave = idx_clave_rellena(f, texto);
        std::string r;
        // The read level is opened only when the key exists, and closed in the same branch. A
        // missing key leaves `r` empty.
        if (idx_existe_clave(f, clave) && idx_abre_nivel_lectura(f)) {
            idx_datos_t *d = idx_lee_datos(f, clave);
            // The length comes from the record and not from a terminator, since the records
            // contain zero bytes.
            r.assign(reinterpret_cast<const char *>(d->datos), d->ocupado);
            idx_libera_datos(d);
            idx_cierra_nivel_lectura(f);
        }
        cad_libera(clave);
        idx_cierra_abierto(f);
        return r;
    }
    // Stores bytes under a key of the job's frame file (none current).
    void guarda(const char *texto, const std::string &b)
    {
        char *n = vig_nombre_fichero_porticos(o.nombre);
        idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
        cad_libera(n);
        idx_datos_t *d = idx_crea_datos((uint32_t)b.size());
        // Written as raw bytes, so a test can store a record that the frame writer itself would
        // not produce.
        idx_graba_bytes(b.data(), 1, b.size(), d);
        char *clave = idx_clave_rellena(f, texto);
        idx_graba_datos(f, clave, d);
        cad_libera(clave);
        idx_cierra_abierto(f);
    }
    std::string carpeta_resultados() const
    {
        // With no file name the path is that of the folder. It is copied to a `std::string` so
        // that the library's string can be released here.
        char *c = opath_ruta_fichero(o.nombre, "RES", NULL, FALSO);
        std::string s = c;
        cad_libera(c);
        return s;
    }
    obra_t o{};
};

// Either the group count or one group within the job is enough. A group number past the job's
// last, or the options alone, is not.
TEST_F(Vigfich, HayPorticosPorElNumeroDeGruposOPorUnGrupoDeLaObra)
{
    EXPECT_FALSE(vig_hay_porticos_obra(&o));   // no file
    const struct {
        std::initializer_list<const char *> claves;
        bool hay;
    } casos[] = {
        {{"NUMGRPOS"}, true},
        {{"GRUPO000"}, true},
        {{"GRUPO003"}, true},
        {{"GRUPO004"}, false},   // beyond the job's groups
        {{"OPCVIGAS"}, false},
        {{}, false},
    };
    for (const auto &c : casos) {
        porticos(c.claves);
        // The label is guarded because the last row has no keys, and `begin()` of an empty list
        // must not be read.
        EXPECT_EQ(vig_hay_porticos_obra(&o), c.hay ? CIERTO : FALSO) << (c.claves.size() ? *c.claves.begin() : "");
    }
}

// Deletes the frame file twice: first with another file beside it, which keeps the folder, then
// alone, when the folder goes too.
TEST_F(Vigfich, BorrarQuitaLaCarpetaDeResultadosSoloSiQuedaVacia)
{
    porticos({"NUMGRPOS"});
    char *otro = opath_fichero_res(o.nombre, "OTRO.TXT");
    char sis[VELK_MAX_PATH];
    // `fopen` needs the system's path, while the library works with its own form.
    vdir_ruta_sistema(otro, sis);
    FILE *f = fopen(sis, "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    vig_borra_fichero_porticos(o.nombre);
    EXPECT_FALSE(vig_hay_porticos_obra(&o));
    EXPECT_TRUE(vdir_existe_fichero(carpeta_resultados().c_str()));   // the other file keeps it
    // With the other file gone, the frame file made next is the only thing in the folder.
    vdir_remove(otro);
    cad_libera(otro);
    porticos({"GRUPO001"});
    vig_borra_fichero_porticos(o.nombre);
    EXPECT_FALSE(vdir_existe_fichero(carpeta_resultados().c_str()));
}

// The walk gives only groups that have frames. Here 2 and 5 do, 3 is present with a count of 0,
// and the others have no key.
TEST_F(Vigfich, RecorridoDeLosGruposConPorticos)
{
    porticos_con({{"NUMGRPOS", 6}, {"GRUPO002", 3}, {"GRUPO003", 0}, {"GRUPO005", 1}});
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    uint16_t g = 0, h = 0;
    // The search starts after the group given: from 2 it passes 3, which is empty, and 4, which is
    // missing, and stops at 5.
    EXPECT_TRUE(vig_grupo_siguiente(2, &g));
    EXPECT_EQ(g, 5);
    EXPECT_TRUE(vig_grupo_siguiente(0, &g));
    EXPECT_EQ(g, 2);
    EXPECT_FALSE(vig_grupo_siguiente(5, &g));
    // When there is no further group the output is set to USHRT_MAX, not left as it was, so the
    // answer must be checked before using it.
    EXPECT_EQ(g, USHRT_MAX);
    EXPECT_TRUE(vig_grupo_anterior(5, &g));
    EXPECT_EQ(g, 2);
    EXPECT_FALSE(vig_grupo_anterior(2, &g));
    EXPECT_EQ(g, USHRT_MAX);
    EXPECT_TRUE(vig_primer_ultimo_grupo(&g, &h));
    EXPECT_EQ(g, 2);
    EXPECT_EQ(h, 5);
    EXPECT_EQ(vig_num_porticos_grupo(2), 3);
    EXPECT_EQ(vig_num_grupos(), 6);
    // This asks only for the key, so group 3 exists although the walk skips it. NULL stands for
    // the file now open.
    EXPECT_TRUE(vig_existe_grupo(NULL, 3));
    EXPECT_FALSE(vig_existe_grupo(NULL, 4));
    vig_cierra_fichero_porticos();
    EXPECT_FALSE(vig_hay_fichero_porticos_abierto());
    EXPECT_TRUE(vig_existe_grupo(o.nombre, 5));   // opens and closes a file of its own
    EXPECT_TRUE(vig_existe_num_grupos(o.nombre));
    EXPECT_EQ(idx_num_abiertos(), 0u);
}

// Asking about a job without a file must not leave one open. The count is compared with the one at
// the start, not with zero.
TEST_F(Vigfich, SinFicheroNoHayPorticosNiQuedaFicheroAbierto)
{
    const uint32_t abiertos = idx_num_abiertos();
    EXPECT_FALSE(vig_hay_porticos_obra(&o));
    EXPECT_FALSE(vig_existe_grupo(o.nombre, 0));
    EXPECT_FALSE(vig_existe_num_grupos(o.nombre));
    EXPECT_FALSE(vig_hay_fichero_porticos_abierto());
    EXPECT_EQ(idx_num_abiertos(), abiertos);
}

// Fixes the layout on disk, which files already written depend on: the keys and the bytes of the
// counts.
TEST_F(Vigfich, ClavesYBytesDeLosRegistros)
{
    porticos_con({{"GRUPO007", 12}});
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    // Seven groups are declared because the frame below goes into group 7.
    vig_graba_num_grupos(7);
    struct portico *p = prueba_portico_crea(2, 4.5, 3.0, "P12");
    prueba_portico_barra(p, BARRA_POS, 0.1, 8.9, 3);
    EXPECT_TRUE(vig_graba_portico(p, 7, 12));
    struct opciones op = {};
    op.recLat = 0.025;
    op.LongMaxBarras = 12;
    op.modo_union_barras = 3;
    EXPECT_TRUE(vig_graba_opciones(&op));
    EXPECT_EQ(vig_num_porticos_grupo(7), 12);
    struct portico *q = vig_lee_portico(7, 12);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(vig_son_iguales_porticos(p, q));
    EXPECT_STREQ(q->nombre[0], "P12");
    struct opciones *oq = vig_lee_opciones();
    ASSERT_NE(oq, nullptr);
    // Compared exactly: the stored value must come back unchanged, not merely close.
    EXPECT_EQ(oq->recLat, 0.025);
    vig_libera_opciones(oq);
    vig_libera_portico(q);
    vig_libera_portico(p);
    // Closed before the bytes are read, since the changes reach the disk when the file is saved
    // and `bytes` opens it separately.
    vig_cierra_fichero_porticos();
    // Counts are two bytes, low byte first: 7 is 07 00 and 12 is 0C 00. The length 2 is given
    // because the literal contains a zero byte.
    EXPECT_EQ(bytes("NUMGRPOS"), std::string("\x07\x00", 2));
    EXPECT_EQ(bytes("GRUPO007"), std::string("\x0C\x00", 2));
    // The key of a frame is V, three digits of group and four of frame: group 7, frame 12 is
    // V0070012. The form with three digits for the frame must not appear.
    EXPECT_FALSE(bytes("V0070012").empty());
    EXPECT_TRUE(bytes("V007012").empty());
}

TEST_F(Vigfich, UnaClaveQueFaltaDaNullConUnAviso)
{
    // Group 1 announces two frames, but no frame record is written.
    porticos_con({{"GRUPO001", 2}});
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    auto cajas = prueba_informes([] { EXPECT_EQ(vig_lee_portico(1, 2), nullptr); });
    // One report, not one per layer that notices the failure, and it names both the file and the
    // key.
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("DIBVIGAS"), std::string::npos);
    EXPECT_NE(cajas[0].find("V0010002"), std::string::npos);
    // the options missing (a job calculated before they were written): the
    // defaults, silently, as often as they are read; fck and Ec those of
    // the concretes set for the job
    vig_asigna_hormigones(1, 0);
    cajas = prueba_informes([] {
        for (int i = 0; i < 3; i++) {
            struct opciones *x = vig_lee_opciones();
            ASSERT_NE(x, nullptr);
            EXPECT_DOUBLE_EQ(x->recLat, 0.03);
            EXPECT_DOUBLE_EQ(x->recSup_cim, 0.03);
            EXPECT_DOUBLE_EQ(x->LongMaxBarras, 12.0);
            EXPECT_DOUBLE_EQ(x->CoefFluePP, VIG_COEF_FLUE_PP);
            EXPECT_EQ(x->indHormigon, 1u);
            // Index 1 exists only when more than one concrete is loaded. The first index assigned
            // above serves `fck` and the second `Ec_cim`.
            if (DatMater.numHorms > 1) {
                EXPECT_DOUBLE_EQ(x->fck, DatMater.hormigon[1].fck);
                EXPECT_DOUBLE_EQ(x->Ec_cim, DatMater.hormigon[0].Ec);
            }
            vig_libera_opciones(x);
        }
    });
    // The assignment outlives this test's options, so it is put back to 0, 0.
    vig_asigna_hormigones(0, 0);
    // The message is evaluated only when the check fails, and then there is a first report to
    // show.
    EXPECT_TRUE(cajas.empty()) << cajas[0];
    cajas = prueba_informes([] {
        uint16_t g = 0, h = 0;
        // Without NUMGRPOS the count reads as 0 and the walks find nothing. Each of the three
        // calls reports once, hence the three reports below.
        EXPECT_EQ(vig_num_grupos(), 0);
        EXPECT_FALSE(vig_grupo_siguiente(0, &g));
        EXPECT_FALSE(vig_primer_ultimo_grupo(&g, &h));
    });
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_NE(cajas[1].find("NUMGRPOS"), std::string::npos);
    vig_cierra_fichero_porticos();
}

// Numbers that cannot make a valid key are refused by both reading and writing. A group of 1000
// would need four digits where the key has three; frames count from 1, so 0 is refused too.
TEST_F(Vigfich, ClavesFueraDeRangoSeRehusan)
{
    // No file was made beforehand: opening succeeds all the same and makes it.
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    struct portico *p = prueba_portico_crea(1, 4, 0, "P");
    struct caso_t {
        uint16_t gr, port;
    };
    for (const caso_t &c : {caso_t{1000, 1}, caso_t{1, 0}, caso_t{1, 1000}}) {
        const auto cajas = prueba_informes([&] {
            EXPECT_EQ(vig_lee_portico(c.gr, c.port), nullptr);
            EXPECT_FALSE(vig_graba_portico(p, c.gr, c.port));
        });
        // One report from the read and one from the write.
        EXPECT_EQ(cajas.size(), 2u) << c.gr << " " << c.port;
    }
    EXPECT_EQ(prueba_informes([] { EXPECT_EQ(vig_num_porticos_grupo(1000), 0); }).size(), 1u);
    vig_libera_portico(p);
    vig_cierra_fichero_porticos();
}

// Stores one good frame and two damaged copies of its record under the next keys. Each damaged one
// must fail by itself, with one report, and leave the file usable.
TEST_F(Vigfich, UnPorticoIlegibleDaNullConUnAvisoYLosDemasSeLeen)
{
    porticos_con({{"GRUPO001", 3}});
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "P1");
    ASSERT_TRUE(vig_graba_portico(p, 1, 1));
    vig_cierra_fichero_porticos();
    std::string b = bytes("V0010001");
    // Guards the lines below: with fewer than 3 bytes the unsigned subtraction would wrap, and
    // index 2 would be out of range.
    ASSERT_GT(b.size(), 10u);
    guarda("V0010002", b.substr(0, b.size() - 3));   // cut short
    std::string nueva = b;
    nueva[2] = 21;                                   // a later version
    guarda("V0010003", nueva);
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    // The language is global, so it is kept and put back once the texts are checked.
    const int32_t idioma = Internacional.idioma;
    Internacional.idioma = 1;   // the catalog's language
    for (const char *clave : {"V0010002", "V0010003"}) {
        // The frame number is the last digit of the key: V0010003 gives 3.
        const uint16_t port = (uint16_t)(clave[7] - '0');
        const auto cajas = prueba_informes([&] { EXPECT_EQ(vig_lee_portico(1, port), nullptr); });
        ASSERT_EQ(cajas.size(), 1u) << clave;
        EXPECT_NE(cajas[0].find("DIBVIGAS"), std::string::npos);
        EXPECT_NE(cajas[0].find(clave), std::string::npos);
        // A record of a later version gets a text of its own; the cut one is only required to name
        // the file and the key.
        if (port == 3) {
            EXPECT_NE(cajas[0].find("moderna"), std::string::npos);
        }
    }
    Internacional.idioma = idioma;
    // The good frame is still read after two failures in the same open file.
    struct portico *q = vig_lee_portico(1, 1);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(vig_son_iguales_porticos(p, q));
    vig_libera_portico(q);
    vig_libera_portico(p);
    vig_cierra_fichero_porticos();
}

// Equal frames share one number and one measurement. Names do not count in the comparison, but
// each frame is given its own on file.
TEST_F(Vigfich, GrupoDePorticosIguales)
{
    // frames 1 and 3 equal but for their names, 2 of another bar
    porticos_con({{"GRUPO002", 3}});
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    for (uint16_t k = 1; k <= 3; k++) {
        struct portico *p = prueba_portico_crea(2, 4.0, 3.0, "X");
        // Frames 1 and 3 get a bar of 3 and frame 2 one of 4, so two distinct frames are expected.
        prueba_portico_barra(p, BARRA_POS, 0.1, 7.9, k == 2 ? 4 : 3);
        EXPECT_TRUE(vig_graba_portico(p, 2, k));
        vig_libera_portico(p);
    }
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    for (const char *n : {"P1", "P2", "P3"}) arr_AnyadirCADENA(nombres, n);
    array_t *iguales = arr_Crear(0, elem_U_SHORT, 0);
    array_t *mediciones = arr_Crear(0, elem_PUNTERO, 0);
    vig_porticos_iguales_grupo(2, 3, 1, 2, nombres, iguales, mediciones, NULL);
    // One entry per frame, with the number of the first frame equal to it: 1, 2, 1.
    ASSERT_EQ(arr_GetNumElementos(iguales), 3u);
    EXPECT_EQ(arr_GetUShort(iguales, 0), 1);
    EXPECT_EQ(arr_GetUShort(iguales, 1), 2);
    EXPECT_EQ(arr_GetUShort(iguales, 2), 1);
    // One measurement per distinct frame, not per frame; the first lists both P1 and P3.
    ASSERT_EQ(arr_GetNumElementos(mediciones), 2u);
    const struct medicion_portico *m = (const struct medicion_portico *)arr_GetPuntero(mediciones, 0);
    ASSERT_EQ(m->numRef, 2);
    EXPECT_STREQ(m->ref[0], "P1");
    EXPECT_STREQ(m->ref[1], "P3");
    EXPECT_EQ(m->opcion1, 1);
    // every frame renamed on file, and the distinct ones carry their marks
    struct portico *q = vig_lee_portico(2, 3);
    ASSERT_NE(q, nullptr);
    EXPECT_STREQ(q->nombre[0], "P3");
    vig_libera_portico(q);
    q = vig_lee_portico(2, 2);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(static_cast<const struct barra *>(arr_GetPuntero(q->barras, 0))->barra.posicion, 1);
    vig_libera_portico(q);
    // without names and measurements only the equal numbers
    arr_Reducir(iguales, 0);
    // The names are optional, and so are the measurements. Frame 3 still matches frame 1, though
    // on file they are now called P3 and P1.
    vig_porticos_iguales_grupo(2, 3, 0, 0, NULL, iguales, NULL, NULL);
    EXPECT_EQ(arr_GetUShort(iguales, 2), 1);
    vig_cierra_fichero_porticos();
    // The array holds pointers, so each measurement is released through the function given,
    // together with the array.
    arr_DestruirPunteros(mediciones, [](void *m) { vig_libera_medicion_portico((struct medicion_portico *)m); });
    arr_Destruir(iguales);
    arr_Destruir(nombres);
}

// The job's frame file as a calculation writes it: made anew, three groups
// of frames, the counts and "NUMGRPOS"; one save when it is closed.
void escribe_porticos_obra(const char *nombre_obra)
{
    // Leaves the file open and unsaved on return. The caller decides when to close it, and the
    // closing is what saves.
    vig_borra_fichero_porticos(nombre_obra);
    // Ends with `_exit`, because this also runs in a forked child, which must not run the exit
    // handlers it inherited from the test program. The codes 3 and 4 tell a failed open from a
    // failed write.
    if (!vig_abre_fichero_porticos(nombre_obra)) _exit(3);
    vig_graba_num_grupos(3);
    for (uint16_t g = 1; g <= 3; g++) {
        for (uint16_t k = 1; k <= 40; k++) {
            // The span length depends on the frame and the bar on the group, so a record filed
            // under a wrong key does not compare equal.
            struct portico *p = prueba_portico_crea(2, 4.0 + k, 3.0, "P");
            prueba_portico_barra(p, BARRA_POS, 0.1, 3.9 + k, 2 + g);
            if (!vig_graba_portico(p, g, k)) _exit(4);
            vig_libera_portico(p);
        }
        vig_graba_num_porticos_grupo(g, 40);
    }
}

// Writes 120 frames in one go and reads each back against a frame built afresh.
TEST_F(Vigfich, SeGuardaUnaVezAlCerrarYReabiertoTieneTodosLosPorticos)
{
    escribe_porticos_obra(o.nombre);
    EXPECT_EQ(bytes("NUMGRPOS"), "");   // nothing is on disk before the save
    vig_cierra_fichero_porticos();
    ASSERT_TRUE(vig_hay_porticos_obra(&o));
    ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
    EXPECT_EQ(vig_num_grupos(), 3);
    for (uint16_t g = 1; g <= 3; g++) {
        EXPECT_EQ(vig_num_porticos_grupo(g), 40) << g;
        for (uint16_t k = 1; k <= 40; k++) {
            struct portico *q = vig_lee_portico(g, k);
            ASSERT_NE(q, nullptr) << g << " " << k;
            // Must follow the same recipe as `escribe_porticos_obra`; a change in one needs the
            // same change in the other.
            struct portico *p = prueba_portico_crea(2, 4.0 + k, 3.0, "P");
            prueba_portico_barra(p, BARRA_POS, 0.1, 3.9 + k, 2 + g);
            EXPECT_TRUE(vig_son_iguales_porticos(p, q)) << g << " " << k;
            vig_libera_portico(p);
            vig_libera_portico(q);
        }
    }
    EXPECT_TRUE(vig_guarda_fichero_porticos());   // nothing changed: nothing to write
    vig_cierra_fichero_porticos();
    // 40 is 28 in hexadecimal, low byte first.
    EXPECT_EQ(bytes("GRUPO002"), std::string("\x28\x00", 2));
}

// The step of the save at which to die. It is set only in the child, which has its own copy after
// the fork, so the parent's stays at 0.
int s_paso_muerte = 0;
void muere_en_paso(idx_fichero_t *, int paso)
{
    // SIGKILL cannot be caught, so the process stops right there: no buffer is flushed and no
    // cleanup runs.
    if (paso == s_paso_muerte) kill(getpid(), SIGKILL);
}

// A writer killed before its save or inside it: the reader finds no frames,
// or refuses a half-written index with the report that names the file, and
// the next open for writing gets back the file as it was (made anew, no
// frames), which then takes the frames whole.
TEST_F(Vigfich, UnaEscrituraCortadaNoSeLeeAMedias)
{
    const struct {
        int paso;        // 0: killed before the save
        // Only a half-written index is reported. In the other rows the reader must see no frames
        // and say nothing.
        bool avisa;      // the reader reports the index
    } casos[] = {{0, false}, {IDX_PASO_BLOQUE, false}, {IDX_PASO_DATOS, false}, {IDX_PASO_INDICE_A_MEDIAS, true}};
    for (const auto &c : casos) {
        // The writer runs in a child process, so that it can be killed while the test goes on and
        // inspects what it left on disk.
        pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            escribe_porticos_obra(o.nombre);
            if (c.paso == 0) kill(getpid(), SIGKILL);
            s_paso_muerte = c.paso;
            // Set after the frames are written, so the hook acts on the save made by the closing
            // below.
            idx_pon_gancho_guardado(muere_en_paso);
            vig_cierra_fichero_porticos();
            // Reached only if the hook never fired. The child then ends normally and the check on
            // the signal fails, so a step that is not visited does not pass unnoticed.
            _exit(0);
        }
        int estado = 0;
        // Waits for the child, so the file is inspected only when nobody is writing it.
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << c.paso;
        if (c.avisa) {
            // the basic library's report of a damaged file, which ends the program
            EXPECT_EXIT(vig_hay_porticos_obra(&o), ::testing::ExitedWithCode(4),
                        "Error leyendo fichero .*DIBVIGAS\\.IDX");
        } else {
            const auto cajas = prueba_informes([&] {
                EXPECT_FALSE(vig_hay_porticos_obra(&o)) << c.paso;
                EXPECT_FALSE(vig_existe_grupo(o.nombre, 1)) << c.paso;
            });
            EXPECT_TRUE(cajas.empty()) << c.paso << " " << (cajas.empty() ? "" : cajas[0]);
        }
        // Opening for writing is what repairs the file, so it must succeed after each of the cuts,
        // the half-written index included.
        ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre)) << c.paso;
        // None of the child's groups may show: the save counts as a whole or not at all.
        EXPECT_FALSE(vig_existe_grupo(NULL, 1)) << c.paso;
        vig_cierra_fichero_porticos();
        escribe_porticos_obra(o.nombre);
        vig_cierra_fichero_porticos();
        ASSERT_TRUE(vig_abre_fichero_porticos(o.nombre));
        EXPECT_EQ(vig_num_porticos_grupo(3), 40) << c.paso;
        // The last frame of the last group, the one most likely to be missing if the new save were
        // incomplete.
        struct portico *q = vig_lee_portico(3, 40);
        EXPECT_NE(q, nullptr) << c.paso;
        if (q != NULL) vig_libera_portico(q);
        vig_cierra_fichero_porticos();
        // Removes the file, so the next row starts from none, as the first one did.
        vig_borra_fichero_porticos(o.nombre);
    }
}

}  // namespace
