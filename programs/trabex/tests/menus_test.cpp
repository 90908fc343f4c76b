// The rows of TRABEX's menus chosen on the example job's typical floor
// (group 2), each in a session of its own: what each one leaves in the
// job's files, and the dialog each one opens.  A row that opens a dialog is
// answered in the session by that dialog's id: a dialog of another id (or
// none) leaves the answer pending and the replay ends without exit code 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "aliforj.h"
#include "datosobr.h"
#include "fichplan.h"
#include "lectarm.h"
#include "ligu.h"
#include "plantarm.h"
#include "grupo_armado.h"
#include "grupo_ejemplo.h"
#include "pantuni.h"
#include "prueba_armado.h"
#include "tabrec.h"
#include "velkdir.h"
#include "fobra.h"
#include <functional>
#include <iostream>
#include "obra.h"
#include "momento.h"
#include "panyo.h"
#include "vigueta.h"
#include "planta.h"
#include "plat_entrada.h"
#include "plat_png.h"
#include "progvar.h"
#include "prueba_sesion.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

[[maybe_unused]] int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

// A row: its set (A floor entry, B joist-floor reinforcement), menu, place
// and catalog text, as the program's menu table has them.
struct Fila {
    char juego;
    int menu, indice, texto;
};

std::string nombre(const Fila &f)
{
    return std::string(1, f.juego) + std::to_string(f.menu) + " row " + std::to_string(f.indice);
}

class TrabexMenus : public UnidadEjemplo {
protected:
    // The session: to the reinforcement mode for a row of set B, the row,
    // what the row's case does next, back to the floor mode, the pointer
    // away from the menus and the window closed through the exit question.
    static GuionSesion guion(const Fila *f, const std::function<void(GuionSesion &)> &despues = nullptr)
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        const char juego = f != nullptr ? f->juego : 'A';
        if (juego == 'B') g.registro(en_menu(1)).menu(18, 48);
        if (f != nullptr) g.registro(en_menu(f->menu)).menu(f->indice, f->texto);
        if (despues) despues(g);
        if (juego == 'B') g.registro(en_menu(0)).menu(23, 80);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }

    // Group n of the job as the program reads it; NULL when it is not there.
    static planta_uni_t *lee_grupo(uint16_t n)
    {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
        if (!obra_lee(&vdefObra, NULL)) return NULL;
        progEje = PUNIDIR;
        planta_uni_t *pl = fpl_lee_grupo(n, 0);
        progEje = 0;
        return pl;
    }
    static void suelta(planta_uni_t *pl)
    {
        if (pl != NULL) pl_borra(pl);
        obra_libera(&vdefObra);
    }
};

// A row without an operation (the titles of both sets' blocks) chosen
// does nothing: no box, and the job's files are those of the same session
// without it.
TEST_F(TrabexMenus, LosTitulosNoHacenNada)
{
    std::map<char, std::map<std::string, std::string>> antes;
    for (char juego : {'B', 'A'}) {
        const Fila nada{juego, 0, -1, 0};
        GuionSesion g;
        if (juego == 'B') g.registro(en_menu(1)).menu(18, 48).registro(en_menu(0)).menu(23, 80);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ASSERT_EQ(ejecuta(g).codigo, 0) << nombre(nada);
        antes[juego] = ficheros();
    }
    const Fila TITULOS[] = {{'A', 1, 2, 33}, {'A', 1, 5, 36}, {'A', 1, 12, 42},
                            {'B', 0, 0, 58}, {'B', 0, 12, 74}, {'B', 0, 15, 33}, {'B', 0, 18, 77}};
    for (const Fila &f : TITULOS) {
        SCOPED_TRACE(nombre(f));
        ResultadoSesion r = ejecuta(guion(&f));
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[MENSAJES], "");
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_TRUE(ficheros() == antes[f.juego]);
    }
}

// A row that opens a dialog, the dialog cancelled (a question answered
// no): the job's files are those of the same session without the row.
TEST_F(TrabexMenus, ElDialogoDeCadaFilaCanceladoNoCambiaNada)
{
    struct Caso {
        Fila fila;
        int16_t dialogo;
        bool opciones = false;   // a box of options: its one button, "Cancelar", is its first
    };
    const Caso CASOS[] = {
        {{'A', 0, 6, 3}, 4201},   {{'A', 0, 10, 76}, 4201},  {{'A', 0, 16, 12}, 250},  {{'A', 0, 20, 14}, 334},
        {{'A', 0, 24, 18}, 2533}, {{'A', 0, 27, 23}, 272},   {{'A', 1, 1, 32}, 4118},  {{'A', 1, 4, 35}, -1},
        {{'A', 1, 15, 45}, 252},  {{'A', 1, 23, 54}, -1, true},
        {{'B', 0, 8, 66}, 301},   {{'B', 0, 13, 75}, 244},   {{'B', 0, 17, 35}, -1},
        {{'B', 0, 21, 31}, 4118},
    };
    std::map<char, std::map<std::string, std::string>> antes;
    for (char juego : {'B', 'A'}) {
        GuionSesion g;
        if (juego == 'B') g.registro(en_menu(1)).menu(18, 48).registro(en_menu(0)).menu(23, 80);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ASSERT_EQ(ejecuta(g).codigo, 0);
        antes[juego] = ficheros();
    }
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(nombre(c.fila));
        ResultadoSesion r = ejecuta(guion(&c.fila, [&](GuionSesion &g) {
            if (c.opciones) g.clic_aceptar(c.dialogo);
            else g.clic_cancelar(c.dialogo);
        }));
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_TRUE(ficheros() == antes[c.fila.juego]);
    }
}

// The group rows of the reinforcement mode, entered on group 2: the next,
// the previous or a group picked in the group dialog (its list opened at the
// current group, the top row group 3) is opened, saving the reinforcement
// of the group left; the save row then writes the one opened.  The
// reinforcement files of the job's results folder tell the groups saved.
TEST_F(TrabexMenus, LasFilasDeGrupoDelArmadoCambianDeGrupo)
{
    struct Caso {
        Fila fila;
        std::function<void(GuionSesion &)> dialogo;
        std::vector<std::string> armados;
    };
    const int16_t D = 4118;
    const Caso CASOS[] = {
        {{'B', 0, 16, 34}, nullptr, {"GR002.ARU"}},
        {{'B', 0, 19, 78}, nullptr, {"GR002.ARU", "GR003.ARU"}},
        {{'B', 0, 20, 79}, nullptr, {"GR001.ARU", "GR002.ARU"}},
        {{'B', 0, 21, 31},
         [](GuionSesion &g) {
             g.clic_item(D, 4).tecla_item(D, 5, PLAT_VK_HOME).tecla_item(D, 5, PLAT_VK_DOWN).tecla_item(D, 5, PLAT_VK_DOWN);
             g.tecla_item(D, 5, PLAT_VK_RETURN).clic_aceptar(D);
         },
         {"GR001.ARU", "GR002.ARU"}},
    };
    const std::filesystem::path res = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.RES");
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(nombre(c.fila));
        std::filesystem::remove_all(res);
        ResultadoSesion r = ejecuta(guion(&c.fila, [&](GuionSesion &g) {
            if (c.dialogo) c.dialogo(g);
            if (c.fila.indice != 16) g.registro(en_menu(0)).menu(16, 34);
        }));
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        std::vector<std::string> armados;
        for (auto &e : std::filesystem::directory_iterator(res))
            if (e.path().extension() == ".ARU") armados.push_back(e.path().filename().string());
        std::sort(armados.begin(), armados.end());
        EXPECT_EQ(armados, c.armados);
    }
}

// The beam P1-P5 across the first bay, entered in the session: the beam
// type dialog accepted as it comes, then the two ends.
void entra_viga(GuionSesion &g)
{
    g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
    g.registro(en_menu(0)).menu(4, 2).clic_en_planta(2.75, 0.0).clic_en_planta(2.75, 5.0);
}

// The rows that save or load the group whole, after a beam entered (the
// group's beams and one more) or on the group as it is: the beams of
// group 2 as its file holds them at the end (against the installed
// group's and roof's) and the boxes shown.
//  - "Recargar" answered yes drops the beam, no keeps it for the save;
//  - "Copiar" from group 3 (the top of the list), its question answered
//    yes, takes the roof's beams, saved then;
//  - the old-job row saves the job before its choice (the job archive's
//    list, cancelled here): the beam is in the file though the session
//    never saves;
//  - the other-job row saves the job before its dialog, cancelled here;
//  - the column-dimensioning row saves the group as a column is picked,
//    before the column editing (which this version does not have).
TEST_F(TrabexMenus, LasFilasDeGrupoYDeObraGrabanOLeenElGrupo)
{
    const int16_t D = 4118;
    struct Caso {
        const char *que;
        std::function<void(GuionSesion &)> sesion;
        int vigas, cajas;
    };
    auto graba = [](GuionSesion &g) { g.registro(en_menu(1)).menu(3, 34); };
    const int repetido = cuenta_grupo_ejemplo(2).vigas, cubierta = cuenta_grupo_ejemplo(3).vigas;
    ASSERT_GT(repetido, 0);
    ASSERT_NE(cubierta, repetido);
    const Caso CASOS[] = {
        {"reload, yes", [&](GuionSesion &g) { entra_viga(g); g.registro(en_menu(1)).menu(4, 35).clic_aceptar(-1); graba(g); }, repetido, 0},
        {"reload, no", [&](GuionSesion &g) { entra_viga(g); g.registro(en_menu(1)).menu(4, 35).clic_cancelar(-1); graba(g); }, repetido + 1, 0},
        {"copy group 3",
         [&](GuionSesion &g) {
             g.registro(en_menu(1)).menu(1, 32).clic_item(D, 4).tecla_item(D, 5, PLAT_VK_HOME);
             g.tecla_item(D, 5, PLAT_VK_RETURN).clic_aceptar(D).clic_aceptar(-1);
             graba(g);
         },
         cubierta, 0},
        {"old job", [&](GuionSesion &g) { entra_viga(g); g.registro(en_menu(0)).menu(1, 235).clic_cancelar(710); }, repetido + 1, 0},
        {"other job", [&](GuionSesion &g) { entra_viga(g); g.registro(en_menu(0)).menu(0, 234).clic_cancelar(1111); }, repetido + 1, 0},
        {"column dimensioning",
         [&](GuionSesion &g) {
             entra_viga(g);
             g.registro(en_menu(1)).menu(20, 51).clic_en_planta(5.5, 5.0).clic_aceptar(4109);   // the column edit dialog
         },
         repetido + 1, 0},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        c.sesion(g);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), c.cajas) << r.ficheros[MENSAJES];
        planta_uni_t *pl = lee_grupo(2);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(l_longitud(pl_vigas(pl)), c.vigas);
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
}

// The beam whose axis runs nearest to (x, y) on a floor read back.
const viga_t *viga_en(const planta_uni_t *pl, double x, double y)
{
    const punto_t p = {x, y};
    return vi_viga_mas_cercana(&p, pl_vigas(pl), 0);
}

double ancho(const viga_t *vi)
{
    double izq = 0, der = 0;
    vi_anchos(vi, &izq, &der);
    return izq + der;
}

// The rows that change beams picked on the plan, each followed by the save
// row: the beam as group 2's file holds it afterwards.  The edge beam of the
// first bay along y = 0 is dropped, 0.30 wide; the current beam the type
// dialog shows first is 0.25 wide.
//  - "Cambiar": the current beam is not chosen yet, so the row opens the
//    type dialog first (accepted), then the beam picked takes it;
//  - the offset row moves the beam picked 0.05 off its axis towards the
//    side clicked (beside the beam), both ends, the next beam staying;
//  - the fixity row's box takes 0.5 and "Asignar": the beam clicked on its
//    axis takes it on both sides; the second button opens the box again,
//    cancelled it ends the command;
//  - "Editar": the beam picked opens the type dialog on its section, whose
//    first group button gives it another kind.
TEST_F(TrabexMenus, LasFilasDeVigasCambianLaVigaElegida)
{
    struct Caso {
        Fila fila;
        std::function<void(GuionSesion &)> sesion;
        std::function<void(const planta_uni_t *)> comprueba;
    };
    const Caso CASOS[] = {
        {{'A', 0, 10, 76},
         [](GuionSesion &g) {
             g.clic_aceptar(4201).clic_en_planta(2.75, 0.0);
         },
         [](const planta_uni_t *pl) {
             const viga_t *vi = viga_en(pl, 2.75, 0.0);
             ASSERT_NE(vi, nullptr);
             EXPECT_NEAR(ancho(vi), 0.25, 1e-9);
             EXPECT_NEAR(ancho(viga_en(pl, 8.25, 0.0)), 0.30, 1e-9);
         }},
        {{'A', 0, 12, 8},
         [](GuionSesion &g) {
             g.clic_en_planta(2.75, 0.4);
         },
         [](const planta_uni_t *pl) {
             const viga_t *vi = viga_en(pl, 2.75, 0.0);
             ASSERT_NE(vi, nullptr);
             EXPECT_NEAR(vi_punto_origen(vi)->y, 0.05, 1e-9);
             EXPECT_NEAR(vi_punto_extremo(vi)->y, 0.05, 1e-9);
             EXPECT_NEAR(vi_punto_origen(viga_en(pl, 8.25, 0.0))->y, 0.0, 1e-9);
         }},
        {{'A', 0, 17, 309},
         [](GuionSesion &g) {
             g.tecla_item(-1, 2, PLAT_VK_END);
             for (int i = 0; i < 8; i++) g.tecla_item(-1, 2, PLAT_VK_BACK);
             g.teclas_item(-1, 2, "0.5").clic_aceptar(-1);
             g.clic_en_planta(2.75, 0.0);
             g.puntero_en_planta(8.0, 2.0).clic(1, 1, '2').clic_cancelar(-1);
         },
         [](const planta_uni_t *pl) {
             const viga_t *vi = viga_en(pl, 2.75, 0.0);
             EXPECT_EQ(vi->coefEmpotramiento[0], 5000);
             EXPECT_EQ(vi->coefEmpotramiento[1], 5000);
             EXPECT_EQ(viga_en(pl, 8.25, 0.0)->coefEmpotramiento[0], 10000);
         }},
        {{'A', 0, 11, 1425},
         [](GuionSesion &g) { g.clic_en_planta(8.25, 0.0).clic_item(4201, 2).clic_aceptar(4201); },
         [](const planta_uni_t *pl) {
             EXPECT_NE((int)vi_tipo(viga_en(pl, 8.25, 0.0)), 29);
             EXPECT_EQ((int)vi_tipo(viga_en(pl, 2.75, 0.0)), 29);
         }},
    };
    const int vigas = cuenta_grupo_ejemplo(2).vigas;
    ASSERT_GT(vigas, 0);
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(nombre(c.fila));
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(c.fila.indice, c.fila.texto);
        c.sesion(g);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        planta_uni_t *pl = lee_grupo(2);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(l_longitud(pl_vigas(pl)), vigas);
        c.comprueba(pl);
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
}

// The job options row: its box of option groups, the group chosen opening
// its own dialog: the variable parameters (dialog 226, cancelled here), the
// negative redistribution of the job's beams (dialog 243, cancelled), the
// reinforcement of beams (dialog 257, cancelled); never a box saying a group
// is not in this version.  None changes a file of the job.
TEST_F(TrabexMenus, LaFilaDeOpcionesAbreElGrupoElegido)
{
    ASSERT_EQ(ejecuta(guion(nullptr)).codigo, 0);
    const auto antes = ficheros();
    struct Caso {
        int grupo;
        std::function<void(GuionSesion &)> dialogo;
        int cajas;
    };
    const Caso CASOS[] = {
        {0, [](GuionSesion &g) { g.clic_cancelar(226); }, 0},
        {5, [](GuionSesion &g) { g.clic_cancelar(243); }, 0},
        {7, [](GuionSesion &g) { g.clic_cancelar(257); }, 0},
    };
    const Fila f{'A', 1, 23, 54};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.grupo);
        ResultadoSesion r = ejecuta(guion(&f, [&](GuionSesion &g) {
            g.clic_item(-1, (int16_t)c.grupo);
            if (c.dialogo) c.dialogo(g);
        }));
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), c.cajas) << r.ficheros[MENSAJES];
        EXPECT_TRUE(ficheros() == antes);
    }
}

// The minimum-moments row: its dialog (250) gives the choice to every beam
// ("all beams", item 5) or to the beams picked afterwards (item 6); the
// beams' divisors as group 2's file holds them after the save.  The own
// divisors start at 32 and 20; "none" (item 0) is 100 and 100.  The shear
// wall's beam is no floor beam: it takes none.
TEST_F(TrabexMenus, LaFilaDeMomentosMinimosLosDaALasVigas)
{
    struct Caso {
        const char *que;
        std::function<void(GuionSesion &)> dialogo;
        int negElegida, posElegida, negOtras, posOtras;
    };
    const Caso CASOS[] = {
        {"own, all beams", [](GuionSesion &g) { g.clic_item(250, 5); }, 32, 20, 32, 20},
        {"none, all beams", [](GuionSesion &g) { g.clic_item(250, 0).clic_item(250, 5); }, 100, 100, 100, 100},
        {"own, one beam picked", [](GuionSesion &g) { g.clic_item(250, 6).clic_en_planta(8.25, 0.0); }, 32, 20, 0, 0},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(16, 12);
        c.dialogo(g);
        g.registro(en_menu(1)).menu(3, 34);
        g.clic_cancelar(250);   // the row goes on after the save: its dialog again, cancelled
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        planta_uni_t *pl = lee_grupo(2);
        ASSERT_NE(pl, nullptr);
        const viga_t *elegida = viga_en(pl, 8.25, 0.0);
        std::set<const viga_t *> de_pantallas;
        for (nodo_lista_t *n = l_primero(pl_pantallas(pl)); n != NULL; n = l_siguiente(n, pl_pantallas(pl))) {
            const pantalla_uni_t *pu = (const pantalla_uni_t *)l_dato(n);
            for (int16_t k = 0; k < pu->nvigas; k++) de_pantallas.insert(pu->vigas[k]);
        }
        ASSERT_FALSE(de_pantallas.empty());
        for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl))) {
            const viga_t *vi = (const viga_t *)l_dato(n);
            SCOPED_TRACE(std::to_string(vi_punto_origen(vi)->x) + "," + std::to_string(vi_punto_origen(vi)->y));
            const bool muro = de_pantallas.count(vi) != 0;
            EXPECT_EQ(vi->momMinNeg, muro ? 0 : vi == elegida ? c.negElegida : c.negOtras);
            EXPECT_EQ(vi->momMinPos, muro ? 0 : vi == elegida ? c.posElegida : c.posOtras);
        }
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
}

// The inclined-beams row: its dialog (334) with "new" (item 12) enters an
// inclined beam between the two columns clicked, kept in the job's data
// file at the save (the row goes on: its dialog again, cancelled); the
// dialog cancelled at once enters none.
TEST_F(TrabexMenus, LaFilaDeVigasInclinadasEntraUnaViga)
{
    for (bool nueva : {false, true}) {
        SCOPED_TRACE(nueva ? "new" : "cancelled");
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(20, 14);
        if (nueva) {
            g.clic_item(334, 12).clic_en_planta(0.0, 0.0).clic_en_planta(5.5, 5.0);
            g.registro(en_menu(1)).menu(3, 34).clic_cancelar(334);
        } else {
            g.clic_cancelar(334).registro(en_menu(1)).menu(3, 34);
        }
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        datos_obra_t d = {};
        ASSERT_EQ(fvi_lee("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E", &d), 1);
        ASSERT_EQ(d.numVigasIncl, nueva ? 1 : 0);
        if (nueva) {
            const viga_incl_t &v = d.vigasIncl[0];
            EXPECT_NEAR(v.xIni, 0.0, 1e-6);
            EXPECT_NEAR(v.yIni, 0.0, 1e-6);
            EXPECT_NEAR(v.xFin, 5.5, 1e-6);
            EXPECT_NEAR(v.yFin, 5.0, 1e-6);
            EXPECT_NE(v.apoyoIni, v.apoyoFin);
        }
        fvi_libera(&d);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
}

// The numbering and grouping row: its dialog (2533) opens on assigning the
// floor's group text; one-way panels by bands (item 1) and accepted, the
// assignment starts: the one-way panel of the first
// bay clicked joins that group, the panel of the next bay stays out of it,
// as group 2's file holds them after the save (the row goes on: its dialog
// again, cancelled).
TEST_F(TrabexMenus, LaFilaDeBandasAgrupaElPanyo)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(24, 18).clic_item(2533, 1).clic_aceptar(2533).clic_en_planta(2.75, 2.5);
    g.registro(en_menu(1)).menu(3, 34).clic_cancelar(2533);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = ejecuta(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    const punto_t p1 = {2.75, 2.5}, p2 = {8.25, 2.5};
    const panyo_t *a = pa_busca_panyo_en_punto(&p1, pl_panyos(pl)), *b = pa_busca_panyo_en_punto(&p2, pl_panyos(pl));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(pa_id_tramada(a), 0);
    EXPECT_EQ(pa_id_tramada(b), 0);
    suelta(pl);
}

// The split row on the edge beam of the first bay, after a beam entered
// across the bay rests on it at x = 2.75: the click near that support
// splits the edge beam there, the other beams staying whole.
TEST_F(TrabexMenus, LaFilaDeSepararDivideLaVigaEnElApoyo)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    entra_viga(g);
    g.registro(en_menu(0)).menu(18, 244).clic_en_planta(2.5, 0.0);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const int vigas = cuenta_grupo_ejemplo(2).vigas;
    ResultadoSesion r = ejecuta(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    // the new beam, and the edge beam in two
    EXPECT_EQ(l_longitud(pl_vigas(pl)), vigas + 2);
    for (double x : {1.0, 4.0}) {
        const viga_t *vi = viga_en(pl, x, 0.0);
        SCOPED_TRACE(x);
        EXPECT_NEAR(std::fabs(vi_punto_extremo(vi)->x - vi_punto_origen(vi)->x), 2.75, 1e-9);
    }
    const viga_t *vi = viga_en(pl, 1.0, 5.0);
    EXPECT_NEAR(std::fabs(vi_punto_extremo(vi)->x - vi_punto_origen(vi)->x), 5.5, 1e-9);
    suelta(pl);
}

// The hollow-core tests row is shown only with OPCION_DEBUG set: then its
// box of tests opens, and "Cancelar" changes nothing; without it the row
// is hidden and not taken.
TEST_F(TrabexMenus, LaFilaDePruebasDeAlveoplacasSoloEnDepuracion)
{
    const Fila f{'A', 1, 26, 82};
    ASSERT_EQ(ejecuta(guion(nullptr)).codigo, 0);
    const auto antes = ficheros();
    ResultadoSesion r = ejecuta(guion(&f));
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_TRUE(ficheros() == antes);
    EntornoPrueba depuracion("OPCION_DEBUG", "1");
    r = ejecuta(guion(&f, [](GuionSesion &g) { g.clic_aceptar(-1); }));
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_TRUE(ficheros() == antes);
}

// The encounter-rules row: a column picked lays the encounters of the
// beams meeting there again (the panels beside them rebuilt); the group
// saved then reads back whole, with the beams at the column.
TEST_F(TrabexMenus, LaFilaDeEncuentrosRehaceLosDelPilar)
{
    GuionSesion g;
    g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
    g.registro(en_menu(0)).menu(19, 13).clic_en_planta(5.5, 5.0);
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const cuentas_grupo_t antes = cuenta_grupo_ejemplo(2);
    ResultadoSesion r = ejecuta(g);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_TRUE(std::filesystem::exists(dat / "GR002.PL$"));
    planta_uni_t *pl = lee_grupo(2);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(l_longitud(pl_vigas(pl)), antes.vigas);
    EXPECT_EQ(l_longitud(pl_panyos(pl)), antes.panyos);
    EXPECT_EQ(prueba_invariantes_planta(pl), "");
    suelta(pl);
}

// The equalization-line row: its dialog (272) accepted with the entry of a
// top line (its first button), a click inside group 2's slab (5.5 - 11 by
// 5 - 10) and a second one off the slab's direction enter a line along that
// direction from the first click, which group 2's file holds after the
// save (the row goes on: its dialog again, cancelled); a first click on a
// one-way panel enters none.
TEST_F(TrabexMenus, LaFilaDeLineasDeIgualacionEntraUnaLinea)
{
    struct Caso {
        const char *que;
        punto_t a, b;
        bool entra;
    };
    const Caso CASOS[] = {
        {"in the slab", {6.5, 7.5}, {8.0, 9.0}, true},
        {"on a one-way panel", {2.75, 2.5}, {4.0, 4.0}, false},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(27, 23).clic_item(272, 5).clic_en_planta(c.a.x, c.a.y).clic_en_planta(c.b.x, c.b.y);
        g.registro(en_menu(1)).menu(3, 34).clic_cancelar(272);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        planta_uni_t *pl = lee_grupo(2);
        ASSERT_NE(pl, nullptr);
        array_t *lineas = pl_lineas_igualacion(pl);
        ASSERT_EQ(arr_GetNumElementos(lineas), c.entra ? 1u : 0u);
        if (c.entra) {
            linea_igualacion_t *l = (linea_igualacion_t *)arr_GetPuntero(lineas, 0);
            EXPECT_EQ(ligu_posicion(l), PAB_SUPERIOR_LONGITUDINAL);
            EXPECT_NEAR(ligu_origen(l)->x, c.a.x, 1e-6);
            EXPECT_NEAR(ligu_origen(l)->y, c.a.y, 1e-6);
            // one of the ends' coordinates moves, along the slab's direction
            const punto_t *e = ligu_extremo(l);
            const bool en_x = std::fabs(e->y - c.a.y) < 1e-6 && std::fabs(e->x - c.b.x) < 1e-6;
            const bool en_y = std::fabs(e->x - c.a.x) < 1e-6 && std::fabs(e->y - c.b.y) < 1e-6;
            EXPECT_TRUE(en_x || en_y) << e->x << ", " << e->y;
        }
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
}

// The foundations row: on with the foundations program installed and the
// job's foundation file there; the program started by hand cannot hand
// over to it, and says so.  Without them the row is off and not taken.
TEST_F(TrabexMenus, LaFilaDeCimentacionPideEntrarDesdeLaSuite)
{
    const Fila f{'A', 1, 19, 49};
    const std::string AVISO = "Para CIMENTACIONES es necesario entrar desde Q8W";
    ResultadoSesion r = ejecuta(guion(&f));
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(veces(r.ficheros[MENSAJES], AVISO), 0);
    UnidadPrueba::escribe(unidad.en("usr/velk/win32/grundel.exe"), "");
    UnidadPrueba::escribe(dat / "EJEMPLO.CIM", "");
    r = ejecuta(guion(&f));
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(veces(r.ficheros[MENSAJES], AVISO), 1) << r.ficheros[MENSAJES];
}

// The joist moments of the one-way panel of the first bay (seven joists
// along y, 0.70 apart from x = 0.65, all of moment 0 and in no zone) as
// group 2's file holds them after the session and its save: each joist's
// moment, then each zone (value, last joist, label place).
struct Momentos {
    std::vector<int> viguetas;
    std::vector<std::vector<int>> zonas;
};

Momentos momentos_del_primer_vano(planta_uni_t *pl)
{
    Momentos m;
    const punto_t p = {2.75, 2.5};
    panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(pl));
    if (pa == NULL) return m;
    for (nodo_lista_t *n = l_primero(pa_viguetas(pa)); n != NULL; n = l_siguiente(n, pa_viguetas(pa)))
        m.viguetas.push_back(vt_momento((const vigueta_t *)l_dato(n)));
    for (uint16_t i = 0; i < pa_num_momentos(pa); i++) {
        const momento_m_t *z = pa_momento(i, pa);
        m.zonas.push_back({z->valor, z->nvigueta, z->semiseparacion});
    }
    return m;
}

// The moment rows of the second menu:
//  - "Agrupar" makes the zones of every one-way panel: the seven joists of
//    moment 0 one zone, its label in the middle gap;
//  - the options dialog takes 12 as the current moment, and the assign
//    row's fence from (0.5, 0.5) to (4.5, 4.1) gives it to the six joists
//    it crosses (the last one, at x = 4.85, is left);
//  - a zone's label picked in its gap and dropped at another goes there.
TEST_F(TrabexMenus, LasFilasDeMomentosCambianLosDelPanyo)
{
    struct Caso {
        const char *que;
        std::function<void(GuionSesion &)> sesion;
        Momentos esperados;
    };
    auto agrupa = [](GuionSesion &g) { g.registro(en_menu(1)).menu(16, 46); };
    const Caso CASOS[] = {
        {"nothing", nullptr, {{0, 0, 0, 0, 0, 0, 0}, {}}},
        {"group", agrupa, {{0, 0, 0, 0, 0, 0, 0}, {{0, 7, 3}}}},
        {"assign",
         [](GuionSesion &g) {
             g.registro(en_menu(1)).menu(15, 45).tecla_item(252, 0, PLAT_VK_END);
             for (int i = 0; i < 6; i++) g.tecla_item(252, 0, PLAT_VK_BACK);
             g.teclas_item(252, 0, "12").clic_aceptar(252);
             g.registro(en_menu(1)).menu(14, 44).clic_en_planta(0.5, 0.5);
             for (int i = 1; i <= 8; i++) g.puntero_en_planta(0.5 + i * 0.5, 0.5 + i * 0.45);
             g.clic_en_planta(4.5, 4.1);
         },
         {{12, 12, 12, 12, 12, 12, 0}, {}}},
        {"move label",
         [&](GuionSesion &g) {
             agrupa(g);
             g.registro(en_menu(1)).menu(13, 43).clic_en_planta(2.4, 2.5);
             for (int i = 1; i <= 4; i++) g.puntero_en_planta(2.4 - i * 0.35, 2.5);
             g.clic_en_planta(1.0, 2.5);
         },
         {{0, 0, 0, 0, 0, 0, 0}, {{0, 7, 1}}}},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        if (c.sesion) c.sesion(g);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = ejecuta(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        planta_uni_t *pl = lee_grupo(2);
        ASSERT_NE(pl, nullptr);
        const Momentos m = momentos_del_primer_vano(pl);
        EXPECT_EQ(m.viguetas, c.esperados.viguetas);
        EXPECT_EQ(m.zonas, c.esperados.zonas);
        suelta(pl);
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
}

// The bars of group 1's single alignment as its reinforcement file holds them.
std::vector<barra_arm_t> barras_guardadas()
{
    std::vector<barra_arm_t> v;
    array_t *leidas = lectarm_lee_aru(1, CIERTO);
    if (fil_componentes(leidas) == 1) {
        const ali_forj_t *a = ((const alivta_t *)fil_componente(leidas, 1))->ali_forjado;
        const uint32_t n = a->armado_negativos != NULL ? arr_GetNumElementos(a->armado_negativos) : 0;
        for (uint32_t i = 0; i < n; i++) v.push_back(*(const barra_arm_t *)arr_GetPuntero(a->armado_negativos, i));
    }
    pla_libera_alivtas(leidas);
    return v;
}

// A click of the select button at a model point of the drawing zone: the
// pointer's reading there, then the button.
void clic_en(GuionSesion &g, double x, double y)
{
    const std::string p = std::to_string(x) + "\t" + std::to_string(y) + "\t";
    g.registro("V\t1\t0\t0\t" + p + p + "1\t0\t\n").clic(1, 1, '1');
}

class TrabexMenusArmado : public TrabexMenus {
protected:
    // The session on group 1, from the floor mode to the reinforcement
    // mode; the rows, the save row, back to the floor mode, the window
    // closed through the exit question.
    ResultadoSesion ejecuta_armado(const std::function<void(GuionSesion &)> &filas)
    {
        GuionSesion g;
        g.registro(en_menu(1)).menu(18, 48);
        filas(g);
        g.registro(en_menu(0)).menu(16, 34);
        g.registro(en_menu(0)).menu(23, 80).registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"}, {ERRORES, MENSAJES}, "headless");
    }
    void TearDown() override
    {
        obra_libera(&vdefObra);
        TrabexMenus::TearDown();
    }
};

// The rows of the reinforcement mode that change the bar over the middle
// support, picked on its drawn row, each session ending with the save row:
//  - "Marcar" marks it as changed;
//  - the style dialog of "Asignar rótulo" with its third style picked gives
//    that style to the bar clicked;
//  - "Asignar" gives it the current reinforcement, the first arrangement of
//    the table chosen in its dialog, and so does "Cambiar" to its stack;
//  - "Recargar", answered yes after the bar was deleted, reads the group's
//    file again: the bar is back;
//  - the default-style dialog with its fifth style: the style dialog of
//    "Asignar rótulo" opens on it, and accepted as it is gives it to the
//    bar clicked (a bar's style 0, as entered, draws in the default one).
TEST_F(TrabexMenusArmado, LasFilasDelArmadoCambianLaBarra)
{
    escribe_grupo_armado(true);
    ASSERT_TRUE(vdefObra.datosRes.tablaUniSup != NULL && vdefObra.datosRes.tablaUniSup->numEntradas > 0);
    const tab_barras_t tabla = vdefObra.datosRes.tablaUniSup->lista.reti[0].base;
    ASSERT_TRUE(tabla.numBarras != 2 || tabla.indDiam != 1) << "the table's first arrangement is the bar's own";
    struct Caso {
        const char *que;
        std::function<void(GuionSesion &)> filas;
        std::function<void(const std::vector<barra_arm_t> &)> comprueba;
    };
    const Caso CASOS[] = {
        {"mark",
         [](GuionSesion &g) {
             g.registro(en_menu(0)).menu(4, 62).registro(fuera_de_menus());
             clic_en(g, 4.5, 2.0);
         },
         [](const std::vector<barra_arm_t> &v) {
             ASSERT_EQ(v.size(), 1u);
             EXPECT_TRUE(v[0].cambiada);
             EXPECT_EQ(v[0].num, 2);
         }},
        {"label style",
         [](GuionSesion &g) {
             g.registro(en_menu(0)).menu(14, 76).clic_item(244, 2).clic_aceptar(244).registro(fuera_de_menus());
             clic_en(g, 4.5, 2.0);
         },
         [](const std::vector<barra_arm_t> &v) {
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].rotulo, 3);
         }},
        {"assign",
         [](GuionSesion &g) {
             g.registro(en_menu(0)).menu(2, 60).clic_aceptar(291);
             g.registro(en_menu(0)).menu(6, 64).registro(fuera_de_menus());
             clic_en(g, 4.5, 2.0);
         },
         [&](const std::vector<barra_arm_t> &v) {
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].num, tabla.numBarras);
             EXPECT_EQ(v[0].ind_diam, tabla.indDiam);
             EXPECT_NEAR(v[0].x_origen, 3.0, 1e-9);
         }},
        {"change the stack",
         [](GuionSesion &g) {
             g.registro(en_menu(0)).menu(2, 60).clic_aceptar(291);
             g.registro(en_menu(0)).menu(7, 65).registro(fuera_de_menus());
             clic_en(g, 4.5, 2.0);
         },
         [&](const std::vector<barra_arm_t> &v) {
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].num, tabla.numBarras);
             EXPECT_EQ(v[0].ind_diam, tabla.indDiam);
         }},
        {"default style",
         [](GuionSesion &g) {
             g.registro(en_menu(0)).menu(13, 75).clic_item(244, 4).clic_aceptar(244);
             g.registro(en_menu(0)).menu(14, 76).clic_aceptar(244).registro(fuera_de_menus());
             clic_en(g, 4.5, 2.0);
         },
         [](const std::vector<barra_arm_t> &v) {
             ASSERT_EQ(v.size(), 1u);
             EXPECT_EQ(v[0].rotulo, 5);
         }},
        {"reload",
         [](GuionSesion &g) {
             g.registro(en_menu(0)).menu(5, 63).registro(fuera_de_menus());
             clic_en(g, 4.5, 2.0);
             g.registro(en_menu(0)).menu(17, 35).clic_aceptar(-1);
         },
         [](const std::vector<barra_arm_t> &v) { EXPECT_EQ(v.size(), 1u); }},
        {"reload refused",
         [](GuionSesion &g) {
             g.registro(en_menu(0)).menu(5, 63).registro(fuera_de_menus());
             clic_en(g, 4.5, 2.0);
             g.registro(en_menu(0)).menu(17, 35).clic_cancelar(-1);
         },
         [](const std::vector<barra_arm_t> &v) { EXPECT_EQ(v.size(), 0u); }},
    };
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.que);
        prueba_escribe_aru(1, true);
        ResultadoSesion r = ejecuta_armado(c.filas);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        c.comprueba(barras_guardadas());
    }
}

// The view row of the reinforcement mode on group 1 with its bar: the
// picture at the end of the run, left in the mode, is the same when the
// view dialog (301) is cancelled or accepted as it comes; with "Barras y
// marcas" (item 0) turned off and accepted, the bar and its marks go and
// the drawing zone holds less ink.
TEST_F(TrabexMenusArmado, LaFilaDeVistaQuitaLasBarras)
{
    escribe_grupo_armado(true);
    auto tinta = [&](const std::function<void(GuionSesion &)> &dialogo) -> long {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(1)).menu(18, 48).registro(en_menu(0)).menu(8, 66);
        dialogo(g);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        EntornoPrueba captura(CONF_CAPTURA, "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:1"},
                                                    {ERRORES, MENSAJES, CONF_CAPTURA_PNG, CONF_CAPTURA_ZONAS}, "headless");
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        std::istringstream z(r.ficheros[CONF_CAPTURA_ZONAS]);
        std::string n;
        int mx, my, mw, mh, lx, ly, lw, lh, px, py, pw, ph, cx, cy, ancho, alto;
        double x0, y0, ppm;
        if (!(z >> n >> mx >> my >> mw >> mh >> n >> lx >> ly >> lw >> lh >> n >> px >> py >> pw >> ph >> x0 >> y0 >> ppm >>
              n >> cx >> cy >> ancho >> alto))
            return -1;
        plat_imagen_t *img = plat_png_lee(CONF_CAPTURA_PNG);
        if (img == nullptr) return -1;
        const uint32_t fondo = img->pixeles[(cy + py + 1) * img->ancho + cx + px + 1];
        long t = 0;
        for (int y = cy + py; y < cy + py + ph; y++)
            for (int x = cx + px; x < cx + px + pw; x++) t += img->pixeles[y * img->ancho + x] != fondo;
        plat_imagen_libera(img);
        return t;
    };
    const long cancelado = tinta([](GuionSesion &g) { g.clic_item(301, 0).clic_cancelar(301); });
    ASSERT_GT(cancelado, 0);
    EXPECT_EQ(tinta([](GuionSesion &g) { g.clic_aceptar(301); }), cancelado);
    const long sin_barras = tinta([](GuionSesion &g) { g.clic_item(301, 0).clic_aceptar(301); });
    EXPECT_GT(sin_barras, 0);
    EXPECT_LT(sin_barras, cancelado);
}

// The listing row of the reinforcement mode: its options dialog belongs to
// a part this version does not have, which a box says; no listing is
// written.
TEST_F(TrabexMenusArmado, LaFilaDeListadoDiceQueNoEstaDisponible)
{
    escribe_grupo_armado(true);
    ResultadoSesion r = ejecuta_armado([](GuionSesion &g) { g.registro(en_menu(0)).menu(10, 68); });
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), 1) << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/EJEMPLO.laf")));
    EXPECT_EQ(barras_guardadas().size(), 1u);
}

}  // namespace
