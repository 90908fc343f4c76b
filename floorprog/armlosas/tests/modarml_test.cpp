// Tests of the edit state of the slab reinforcement: sequences of copies,
// changes, keeps and drops over a fixture job folder, the results and
// temporary folders compared byte for byte after each; an interrupted
// restore, the journal of an interrupted run, and a copy that cannot be
// taken.  Also the write-back of an alignment's bars.
#include "modarml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_informes.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkmsg.h"

namespace {

namespace fs = std::filesystem;
using Carpeta = std::map<std::string, std::string>;

class EstadoArmado : public PruebaPlanta {
public:   // the steps of the sequences below reach the fixture
    planta_uni_t *pl_ = nullptr;
    panyo_t *pa_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);   // the reports' texts
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        pl_ = prueba_planta_dibujable(1, CIERTO);
        pa_ = static_cast<panyo_t *>(l_dato(l_primero(pl_panyos(pl_))));
        pa_->tipo_panyo = PANYO_LOSA;
        pa_asigna_lo_malla(1, pa_);
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.RES/X");
        escribe("RES", "MA001.ALO", "uno");
        escribe("RES", "MA002.ALO", "dos");
        escribe("RES", "PRUEBA.PUL", "pul");
        vdefCambiosArmLos = 0;
    }
    void TearDown() override
    {
        mal_borra_copias(pl_);
        pa_->tipo_panyo = PANYO_UNIDIR;
        pl_borra(pl_);
        PruebaPlanta::TearDown();
    }
    fs::path carpeta(const std::string &c) { return unidad.en("OBRAS/PRUEBA." + c); }
    void escribe(const std::string &c, const std::string &n, const std::string &t)
    {
        fs::create_directories(carpeta(c));
        UnidadPrueba::escribe(carpeta(c) / n, t);
    }
    Carpeta lee(const std::string &c)
    {
        Carpeta r;
        if (!fs::exists(carpeta(c))) return r;
        for (const auto &e : fs::directory_iterator(carpeta(c)))
            if (e.is_regular_file()) r[e.path().filename().string()] = UnidadPrueba::lee(e.path());
        return r;
    }
    // A command's change: the copy, the write, the mark.
    BOOL cambia(int malla, const std::string &texto)
    {
        const BOOL punz = malla == 0;
        if (!mal_copia_antes_de_cambiar(malla, punz, pl_)) return FALSO;
        escribe("RES", punz ? "PRUEBA.PUL" : "MA00" + std::to_string(malla) + ".ALO", texto);
        mal_marca_cambio();
        return CIERTO;
    }
};

const Carpeta ORIGINAL = {{"MA001.ALO", "uno"}, {"MA002.ALO", "dos"}, {"PRUEBA.PUL", "pul"}};

TEST_F(EstadoArmado, Secuencias)
{
    struct caso {
        const char *nombre;
        std::function<void(EstadoArmado *)> pasos;
        Carpeta resultados;
    } casos[] = {
        {"dos cambios de una malla y descartar",
         [](EstadoArmado *t) {
             t->cambia(1, "uno-a");
             t->cambia(1, "uno-b");
             EXPECT_EQ(t->lee("TMP").at("MA001.ALO"), "uno");   // one copy, before the first change
             mal_restaura_copias(t->pl_);
         },
         ORIGINAL},
        {"dos mallas y el punzonamiento, descartar",
         [](EstadoArmado *t) {
             t->cambia(1, "x"), t->cambia(2, "y"), t->cambia(0, "z");
             EXPECT_EQ(mal_num_copias(), 3);
             mal_restaura_copias(t->pl_);
         },
         ORIGINAL},
        {"estado 1 y descartar",
         [](EstadoArmado *t) {
             mal_copia_antes_de_cambiar(1, FALSO, t->pl_);
             EXPECT_EQ(vdefCambiosArmLos, 1);
             mal_restaura_copias(t->pl_);
         },
         ORIGINAL},
        {"conservar",
         [](EstadoArmado *t) {
             t->cambia(1, "uno-a");
             mal_borra_copias(t->pl_);
         },
         {{"MA001.ALO", "uno-a"}, {"MA002.ALO", "dos"}, {"PRUEBA.PUL", "pul"}}},
        {"panel borrado tras cambiar su malla, descartar",
         [](EstadoArmado *t) {
             t->cambia(1, "uno-a");
             pa_asigna_lo_malla(0, t->pa_);
             mal_restaura_copias(t->pl_);
             pa_asigna_lo_malla(1, t->pa_);
         },
         ORIGINAL},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        escribe("RES", "MA001.ALO", "uno");
        escribe("RES", "MA002.ALO", "dos");
        escribe("RES", "PRUEBA.PUL", "pul");
        const std::vector<std::string> cajas = prueba_informes([&] { c.pasos(this); });
        EXPECT_TRUE(cajas.empty()) << cajas[0];
        EXPECT_EQ(lee("RES"), c.resultados);
        EXPECT_TRUE(lee("TMP").empty());
        EXPECT_EQ(vdefCambiosArmLos, 0);
    }
}

// A restore that cannot write its temporary file beside the results file
// (a folder stands in its way): the results file is whole (the changed
// one), the copy and the journal stay, the mesh is named; the next load
// restores it.
TEST_F(EstadoArmado, RestauracionInterrumpida)
{
    ASSERT_TRUE(cambia(1, "uno-a"));
    const fs::path estorbo = carpeta("RES") / "MA001.ALO$";
    fs::create_directories(estorbo);
    UnidadPrueba::escribe(estorbo / "X", "x");
    const std::vector<std::string> cajas = prueba_informes([&] { mal_restaura_copias(pl_); });
    fs::remove_all(estorbo);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("MA001.ALO"), std::string::npos) << cajas[0];
    EXPECT_EQ(lee("RES").at("MA001.ALO"), "uno-a");
    EXPECT_EQ(lee("TMP"), (Carpeta{{"MA001.ALO", "uno"}, {MAL_DIARIO, "MA001.ALO\r\n"}}));
    EXPECT_EQ(vdefCambiosArmLos, 0);
    prueba_informes([&] { mal_al_cargar_grupo(pl_); });
    EXPECT_EQ(lee("RES"), ORIGINAL);
    EXPECT_TRUE(lee("TMP").empty());
}

// Copies left by a run that ended in a period: with their journal they are
// restored once at the group's load and the user is told; without one
// (a keep whose delete failed) they are never restored, and the next
// period's first copy replaces them.
TEST_F(EstadoArmado, CopiasDeUnaSesionAnterior)
{
    escribe("RES", "MA001.ALO", "cambiado");
    escribe("TMP", "MA001.ALO", "uno");
    escribe("TMP", MAL_DIARIO, "MA001.ALO\r\n");
    std::vector<std::string> cajas = prueba_informes([&] { mal_al_cargar_grupo(pl_); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(lee("RES"), ORIGINAL);
    EXPECT_TRUE(lee("TMP").empty());
    cajas = prueba_informes([&] { mal_al_cargar_grupo(pl_); });   // once
    EXPECT_TRUE(cajas.empty());

    escribe("TMP", "MA001.ALO", "viejo");
    cajas = prueba_informes([&] { mal_al_cargar_grupo(pl_); });
    EXPECT_TRUE(cajas.empty());
    EXPECT_EQ(lee("RES"), ORIGINAL);
    ASSERT_TRUE(cambia(1, "uno-a"));
    EXPECT_EQ(lee("TMP").at("MA001.ALO"), "uno");
}

// A temporary folder that cannot take the copy refuses the change: nothing
// is written, the file is named, and the program goes on.
TEST_F(EstadoArmado, CopiaImposibleRechazaElCambio)
{
    fs::remove_all(carpeta("TMP"));
    UnidadPrueba::escribe(carpeta("TMP"), "no es una carpeta");
    BOOL bien = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { bien = cambia(1, "uno-a"); });
    EXPECT_FALSE(bien);
    ASSERT_FALSE(cajas.empty());
    EXPECT_NE(cajas.back().find("MA001.ALO"), std::string::npos) << cajas.back();
    EXPECT_EQ(lee("RES"), ORIGINAL);
    fs::remove(carpeta("TMP"));
}

// An alignment's list written back and read again gives the same records;
// the spacing goes as kind 'L' (x 5) or 'R'.
TEST_F(EstadoArmado, BarrasEscritasYLeidasIguales)
{
    int nl = 1, nh = 1, nv = 0;
    ASSERT_TRUE(fal_abre_ruta("/OBRAS/PRUEBA.RES/MA003.ALO", 'E', &nl, &nh, &nv, nullptr));
    fal_t b[2] = {};
    b[0].indDiam = 2, b[0].cada = 30, b[0].numero_en_paquete = 1, b[0].xgd = 4, b[0].pataI = 0.25f;
    b[0].grupoI = b[0].grupoD = -1, b[0].con_texto = 1;
    b[1] = b[0], b[1].numero_en_paquete = 2, b[1].indDiam = 3, b[1].xgi = 1, b[1].patD_desnivel = 1;
    b[0].sig = &b[1];
    for (int tipo : {0, 2}) {
        vdefCambiosArmLos = 1;
        ASSERT_TRUE(mal_graba_barras_alineacion(0, 'H', 'I', tipo, b, 0));
        EXPECT_EQ(vdefCambiosArmLos, 2);
        fal_t *l = nullptr;
        int n = 0;
        ASSERT_TRUE(fal_lee_barras_alineacion(0, 'H', 'I', &l, &n, CIERTO, nullptr));
        ASSERT_EQ(n, 2);
        EXPECT_EQ(l->cada, 30) << tipo;
        EXPECT_EQ(l->indDiam, 2);
        EXPECT_FLOAT_EQ((float)l->pataI, 0.25f);
        EXPECT_EQ(l->sig->indDiam, 3);
        EXPECT_EQ(l->sig->patD_desnivel, 1);
        EXPECT_EQ(l->sig->dat_aux1, -1);
        fal_libera_barras(l);
    }
    fal_cierra_fichero();
    vdefCambiosArmLos = 0;
}

}  // namespace
