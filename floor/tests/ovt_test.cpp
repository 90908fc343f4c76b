// Tests of the exchange of a floor's beam alignments and panel joists
// through their work files: the round trip leaves both as they were, each
// state change, a work file that cannot be written, damaged files, names
// of their own per run, and the halves coming back on first use.
#include "ovt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "aliviga.h"
#include "copiapl.h"
#include "fich0.h"
#include "panyo.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "vigueta.h"

namespace {

// Turns an alignment into a string that compares with ==: the record alvi_graba writes at the
// current format, followed by valor_16 as decimal text. Adding valor_16 apart makes a change in it
// show whether or not the record carries it.
std::string bytes_alineacion(const aliviga_t *al)
{
    char *buf = NULL;
    size_t tam = 0;
    FILE *m = open_memstream(&buf, &tam);
    alvi_graba(al, m, FORMATO_PLN_ACTUAL);
    // The stream must be closed before buf and tam are used: open_memstream brings both up to date
    // only on a flush or a close. The buffer then belongs to the caller, who frees it once the
    // string has its copy.
    fclose(m);
    std::string r(buf, tam);
    free(buf);
    return r + std::to_string(al->valor_16);
}

// Joins the joists' fields in list order, one by one and not as whole structs, so padding bytes
// cannot make equal joists differ. Coordinates go in as raw bytes, which makes the comparison
// exact. A NULL list and an empty one both give an empty string.
std::string bytes_viguetas(const lista_t *l)
{
    std::string r;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        const vigueta_t *vt = (const vigueta_t *)l_dato(n);
        r.append((const char *)&vt->org, sizeof vt->org);
        r.append((const char *)&vt->ext, sizeof vt->ext);
        r.append((const char *)&vt->longOrg, sizeof vt->longOrg);
        r.append((const char *)&vt->longExt, sizeof vt->longExt);
        r.append((const char *)vt->valor, sizeof vt->valor);
        r.push_back(vt->vt_id);
        r.push_back(vt->marca ? 1 : 0);
    }
    return r;
}

class Ovt : public PruebaPlanta {
protected:
    // The folder is made on disk first, then VOXU is pointed at it, and only then does
    // fich0_lee_entorno read the environment. A test that changes VOXU has to repeat that last
    // call for the new value to be taken up.
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        carpeta_ = prueba_sistema("/TRABAJO/");
        std::filesystem::create_directories(carpeta_);
        setenv("VOXU", "/TRABAJO/", 1);
        fich0_lee_entorno();
    }
    // Undoes SetUp in reverse: the work files go while VOXU still names their folder, then the
    // variable is cleared and the environment read again, so the next test does not inherit the
    // path. The base class comes last.
    void TearDown() override
    {
        ovt_borra_ficheros();
        unsetenv("VOXU");
        fich0_lee_entorno();
        PruebaPlanta::TearDown();
    }
    // Four beams round a bay, a one-way panel with three joists in it, a
    // two-way panel with none, and two alignments over the beams.
    planta_uni_t *planta_con_alineaciones()
    {
        planta_uni_t *pl = planta();
        bigpilar_t *c1 = pilar(0, 0), *c2 = pilar(6, 0), *c3 = pilar(6, 5), *c4 = pilar(0, 5);
        v_[0] = viga(VPLANA, 0.3, {c1, c2});
        v_[1] = viga(VPLANA, 0.3, {c2, c3});
        v_[2] = viga(VPLANA, 0.3, {c3, c4});
        v_[3] = viga(VPLANA, 0.3, {c4, c1});
        // The beams run (0,0), (6,0), (6,5), (0,5) and back, anticlockwise, so the bay lies to the
        // left of all four pieces. The slab below takes the right side of the first beam, which is
        // outside the bay.
        pa_ = panyo(PANYO_UNIDIR, {{v_[0]->trozos_viga[0], LADO_TRV_IZQ},
                                   {v_[1]->trozos_viga[0], LADO_TRV_IZQ},
                                   {v_[2]->trozos_viga[0], LADO_TRV_IZQ},
                                   {v_[3]->trozos_viga[0], LADO_TRV_IZQ}});
        panyo(PANYO_LOSA, {{v_[0]->trozos_viga[0], LADO_TRV_DER}});
        if (pa_->viguetas == NULL) pa_->viguetas = l_crear();
        for (int i = 0; i < 3; i++) {
            vigueta_t d{};
            d.org = punto_t{0.5 + i, 0.0};
            // The far ends differ by a billionth: the third joist ends at y = 5.000000002. A trip
            // through rounded or single-precision coordinates would lose that and fail the byte
            // comparison.
            d.ext = punto_t{0.5 + i, 5.0 + 1e-9 * i};
            d.longOrg = (int16_t)(-120 + i);
            d.longExt = 340;
            // 65000 to 65002 fit 16 bits only as unsigned values, being above 32767. With the ids
            // '3' to '5' and the mark on the middle joist alone, swapped or merged joists show up
            // too.
            d.valor[0] = (uint16_t)(65000 + i), d.valor[1] = 7, d.valor[2] = 9;
            d.vt_id = (char)('3' + i);
            d.marca = i == 1;
            l_insertar_cola(vt_crea(&d), pa_->viguetas);
        }
        pl->alivigas = arr_Crear(0, elem_PUNTERO, 0);
        // Alignment k takes positions 2k + 1 and 2k + 2 and is linked from beams v_[2k] and v_[2k
        // + 1]: the first has positions 1 and 2, the second 3 and 4. The other values also differ
        // between the two, so a swapped order is noticed.
        for (int k = 0; k < 2; k++) {
            aliviga_t *al = alvi_crea(CIERTO);
            alvi_anyade_posicion((uint16_t)(2 * k + 1), al, CIERTO);
            alvi_anyade_posicion((uint16_t)(2 * k + 2), al, CIERTO);
            vi_asigna_aliviga(al, v_[2 * k]);
            vi_asigna_aliviga(al, v_[2 * k + 1]);
            al->numero_portico = (uint16_t)(10 + k);
            al->valor_16 = (int16_t)(-5 - k);
            al->valor_a = 123456 * (k + 1);
            alvi_asigna_nombre(k == 0 ? "PORT-1" : "PORT-2", al);
            arr_AnyadirPuntero(pl->alivigas, al);
        }
        return pl;
    }
    std::vector<std::string> foto_alineaciones(const planta_uni_t *pl)
    {
        // No row and a row without elements both give an empty vector, so tests that care about
        // the difference check pl->alivigas itself.
        std::vector<std::string> r;
        for (uint32_t i = 0; pl->alivigas != NULL && i < arr_GetNumElementos(pl->alivigas); i++)
            r.push_back(bytes_alineacion((const aliviga_t *)arr_GetPuntero(pl->alivigas, i)));
        return r;
    }
    // Each beam's alignment, as its index in the floor's row (-1 none).
    std::vector<int> enlaces(const planta_uni_t *pl)
    {
        std::vector<int> r;
        for (viga_t *vi : v_) {
            int k = -1;
            for (uint32_t i = 0; pl->alivigas != NULL && i < arr_GetNumElementos(pl->alivigas); i++)
                if (vi_aliviga(vi) == arr_GetPuntero(pl->alivigas, i)) k = (int)i;
            // -2 marks a beam that still points to an alignment outside the row, as a link not
            // cleared when the alignments left memory would. It matches neither -1 nor an index,
            // so such a beam fails the comparison. The floor built above gives {0, 0, 1, 1}.
            r.push_back(vi_aliviga(vi) != NULL && k < 0 ? -2 : k);
        }
        return r;
    }
    int ficheros() const
    {
        int n = 0;
        for (auto &e : std::filesystem::directory_iterator(carpeta_)) n += e.is_regular_file();
        return n;
    }
    static std::string sistema_de(const char *ruta) { return prueba_sistema(ruta); }

    std::string carpeta_;
    viga_t *v_[4] = {};
    panyo_t *pa_ = NULL;
};

}  // namespace

// Walks the states 0, 4, 3, 4 and back to 0, comparing with snapshots taken before the first
// exchange. From state 0 the alignments go out first; after that each exchange brings back the
// half that is out and sends the other, so one work file exists at a time.
TEST_F(Ovt, IdaYVueltaDejaAlineacionesYViguetasComoEstaban)
{
    planta_uni_t *pl = planta_con_alineaciones();
    const std::vector<std::string> alineaciones = foto_alineaciones(pl);
    const std::string viguetas = bytes_viguetas(pa_->viguetas);
    const std::vector<int> enlazadas = {0, 0, 1, 1};
    ASSERT_EQ(enlaces(pl), enlazadas);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);

    // 0 -> 4: the alignments go, the joists stay.
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    EXPECT_EQ(ovt_estado(pl), OVT_ALIVIGAS_FUERA);
    EXPECT_EQ(pl->alivigas, nullptr);
    EXPECT_EQ(ovt_num_alivigas(pl), 2u);
    EXPECT_EQ(enlaces(pl), std::vector<int>(4, -1));
    EXPECT_EQ(bytes_viguetas(pa_->viguetas), viguetas);
    // The argument of ovt_fichero picks the half: CIERTO the alignments' file, FALSO the joists'.
    // It gives NULL while that half has no file.
    ASSERT_NE(ovt_fichero(CIERTO), nullptr);
    EXPECT_TRUE(std::filesystem::exists(sistema_de(ovt_fichero(CIERTO))));
    EXPECT_EQ(ficheros(), 1);

    // 4 -> 3: the alignments back, equal and linked again; the joists go.
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    EXPECT_EQ(ovt_estado(pl), OVT_VIGUETAS_FUERA);
    EXPECT_EQ(foto_alineaciones(pl), alineaciones);
    EXPECT_EQ(enlaces(pl), enlazadas);
    EXPECT_EQ(pa_->viguetas, nullptr);
    EXPECT_EQ(ovt_fichero(CIERTO), nullptr);
    ASSERT_NE(ovt_fichero(FALSO), nullptr);
    EXPECT_EQ(ficheros(), 1);   // the alignments' file went once read

    // 3 -> 4: the joists back, byte for byte, the mark of memory included.
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    EXPECT_EQ(ovt_estado(pl), OVT_ALIVIGAS_FUERA);
    EXPECT_EQ(bytes_viguetas(pa_->viguetas), viguetas);

    // Everything back: state 0, no work file left.
    ovt_recupera(pl);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);
    EXPECT_EQ(foto_alineaciones(pl), alineaciones);
    EXPECT_EQ(bytes_viguetas(pa_->viguetas), viguetas);
    EXPECT_EQ(ficheros(), 0);
    // Zero shows that the alignments came from their file; a failed read would have left the mark
    // at 1 and the row empty.
    EXPECT_EQ(pl_rehacer_alivigas(pl), 0);
}

TEST_F(Ovt, UnFicheroQueNoSePuedeEscribirDejaLosDatosEnMemoria)
{
    planta_uni_t *pl = planta_con_alineaciones();
    const std::vector<std::string> alineaciones = foto_alineaciones(pl);
    const std::string viguetas = bytes_viguetas(pa_->viguetas);
    // This folder is never created, so the work file cannot be opened. The exchange must then
    // return false, give a single notice naming the file, and leave the state and the row
    // untouched.
    setenv("VOXU", "/NO/EXISTE/", 1);
    fich0_lee_entorno();
    std::vector<std::string> textos = prueba_informes([&] { EXPECT_FALSE(ovt_intercambia_alivigas_viguetas(pl)); });
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("ALV"), std::string::npos) << textos[0];
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);
    EXPECT_EQ(foto_alineaciones(pl), alineaciones);

    // The joists' half likewise: from state 4 the joists stay in memory
    // and so does the state.
    setenv("VOXU", "/TRABAJO/", 1);
    fich0_lee_entorno();
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    setenv("VOXU", "/NO/EXISTE/", 1);
    fich0_lee_entorno();
    textos = prueba_informes([&] { EXPECT_FALSE(ovt_intercambia_alivigas_viguetas(pl)); });
    EXPECT_EQ(textos.size(), 1u);
    EXPECT_EQ(ovt_estado(pl), OVT_ALIVIGAS_FUERA);
    EXPECT_EQ(bytes_viguetas(pa_->viguetas), viguetas);
    EXPECT_NE(ovt_fichero(CIERTO), nullptr);   // the alignments still there to come back
    setenv("VOXU", "/TRABAJO/", 1);
    fich0_lee_entorno();
}

// A damaged alignments file does not make the exchange fail: it returns true with one notice, an
// empty row that is not NULL, the regenerate mark at 1 and no beam linked.
TEST_F(Ovt, UnFicheroDeAlineacionesDanyadoLasRegenera)
{
    struct caso_t {
        const char *nombre;
        void (*estropea)(const std::string &ruta);
    } casos[] = {
        {"cortado", [](const std::string &r) { std::filesystem::resize_file(r, std::filesystem::file_size(r) - 3); }},
        {"byte cambiado",
         [](const std::string &r) {
             // Opening for reading and writing keeps the contents; output mode alone would
             // truncate the file. The byte at offset 30 is replaced with the length unchanged, so
             // a check of the size alone would miss it.
             std::fstream f(r, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(30);
             f.put('\x7F');
         }},
        {"firma ajena",
         [](const std::string &r) {
             std::fstream f(r, std::ios::in | std::ios::out | std::ios::binary);
             f.put('X');
         }},
        {"vacio", [](const std::string &r) { std::filesystem::resize_file(r, 0); }},
        {"borrado", [](const std::string &r) { std::filesystem::remove(r); }},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        planta_uni_t *pl = planta_con_alineaciones();
        ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
        c.estropea(sistema_de(ovt_fichero(CIERTO)));
        const std::vector<std::string> textos =
            prueba_informes([&] { EXPECT_TRUE(ovt_intercambia_alivigas_viguetas(pl)); });
        EXPECT_EQ(textos.size(), 1u);
        ASSERT_NE(pl->alivigas, nullptr);
        EXPECT_EQ(arr_GetNumElementos(pl->alivigas), 0u);
        EXPECT_EQ(pl_rehacer_alivigas(pl), 1);
        EXPECT_EQ(enlaces(pl), std::vector<int>(4, -1));
        // The exchange under test also sent the joists out, so they are brought back and leftover
        // files deleted before the next case builds its own floor.
        ovt_recupera(pl);
        ovt_borra_ficheros();
    }
}

// With the mark set, the file's alignments are out of date even though the file is intact. The
// exchange still succeeds, gives no notice, and leaves an empty row and unlinked beams.
TEST_F(Ovt, LaMarcaDeRegenerarDaUnaFilaVaciaSinLeer)
{
    planta_uni_t *pl = planta_con_alineaciones();
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    pl_asigna_rehacer_alivigas(pl, 1);   // a beam changed meanwhile
    EXPECT_TRUE(prueba_informes([&] { EXPECT_TRUE(ovt_intercambia_alivigas_viguetas(pl)); }).empty());
    ASSERT_NE(pl->alivigas, nullptr);
    EXPECT_EQ(arr_GetNumElementos(pl->alivigas), 0u);
    EXPECT_EQ(enlaces(pl), std::vector<int>(4, -1));
}

TEST_F(Ovt, UnFicheroDeViguetasDanyadoPoneElPanyoARehacer)
{
    planta_uni_t *pl = planta_con_alineaciones();
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));   // joists out
    std::filesystem::resize_file(sistema_de(ovt_fichero(FALSO)), 30);
    std::vector<std::string> textos;
    // The panel's accessor is what triggers the read here. With the file cut to 30 bytes it
    // returns NULL after one notice, the panel joins the floor's list of panels to redo, and the
    // damaged file is deleted.
    textos = prueba_informes([&] { EXPECT_EQ(pa_viguetas(pa_), nullptr); });
    EXPECT_EQ(textos.size(), 1u);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);
    EXPECT_NE(l_buscar(l_condicion_igual, pa_, pl_panyosPorRehacer(pl)), nullptr);
    EXPECT_EQ(ficheros(), 0);
    pl_vacia_panyosPorRehacer(pl);
}

TEST_F(Ovt, CadaFicheroTieneNombrePropioYNoTocaElAjeno)
{
    planta_uni_t *pl = planta_con_alineaciones();
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    const std::string primero = sistema_de(ovt_fichero(CIERTO));
    EXPECT_EQ(std::filesystem::path(primero).filename().string().substr(0, 3), "ALV");
    ovt_recupera(pl);
    ASSERT_FALSE(std::filesystem::exists(primero));
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next exchange chooses a name. That exchange must pick another one, and neither its writing
    // nor the later clean-up may touch this file.
    std::ofstream(primero) << "de otra ejecucion";   // another run holds that name now
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    EXPECT_NE(sistema_de(ovt_fichero(CIERTO)), primero);
    ovt_recupera(pl);
    std::ifstream f(primero);
    std::string resto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(resto, "de otra ejecucion");
    EXPECT_EQ(arr_GetNumElementos(pl->alivigas), 2u);
}

TEST_F(Ovt, CadaMitadVuelveAlPrimerUso)
{
    planta_uni_t *pl = planta_con_alineaciones();
    const std::vector<std::string> alineaciones = foto_alineaciones(pl);
    const std::string viguetas = bytes_viguetas(pa_->viguetas);

    // The floor's accessor brings the alignments back; the joists stay.
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    ASSERT_NE(pl_alivigas(pl), nullptr);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);
    EXPECT_EQ(foto_alineaciones(pl), alineaciones);

    // The panel's accessor brings the joists back.
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    // Reads the field directly, because pa_viguetas would bring the joists back and hide that they
    // were out. The next line makes that call.
    ASSERT_EQ(pa_->viguetas, nullptr);
    EXPECT_EQ(bytes_viguetas(pa_viguetas(pa_)), viguetas);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);

    // A copy takes both halves.
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    // Copying with the alignments out first brings them back into the original, which returns to
    // state 0, and the copy gets its own equal row.
    planta_uni_t *c = pl_copia(pl);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);
    EXPECT_EQ(foto_alineaciones(c), alineaciones);
    pl_libera(c);

    // Freeing the floor drops its work files; new alignments do too.
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    EXPECT_EQ(ficheros(), 1);
    // The row is replaced while the old alignments are out: their file is dropped and the state
    // returns to 0, so a later exchange cannot put the old ones over the new row.
    pl_asigna_alivigas(arr_Crear(0, elem_PUNTERO, 0), pl);
    EXPECT_EQ(ovt_estado(pl), OVT_NADA_FUERA);
    EXPECT_EQ(ficheros(), 0);
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));
    ASSERT_TRUE(ovt_intercambia_alivigas_viguetas(pl));   // joists out
    EXPECT_EQ(ficheros(), 1);
    suelta(pl);
    pl_borra(pl);
    // The floor was freed with its joists still out, so their file has to go with it.
    EXPECT_EQ(ficheros(), 0);
}
