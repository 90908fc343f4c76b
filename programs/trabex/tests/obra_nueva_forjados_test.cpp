// The new building's floors taken on from the column-entry mode to its
// slabs, and the job's reinforcement tables met when the mode opens it.
//
// A new job of three groups (two floors, then one, then the roof) with
// nine columns on a 6 x 5 m grid entered by clicks, the middle one started
// on the beams of the second group instead of the foundation; in the
// floor mode the ground group's twelve beams on the grid lines, a one-way
// joist floor and a waffle slab laid in two bays, their type and dome
// taken from the installed libraries as a new job has none, the group
// saved, TRABEX started again on it and every group shown.  The job read back holds
// the nine columns with the supported one's start and passes the checks
// before a calculation; the group's file holds the one-way floor with its
// type and direction and the waffle slab.  The end-of-run picture is
// compared with the same session without the floors: both bays are drawn
// otherwise, the ground outside the building is not.  Headless and on X11.
// The sessions of the new building with its floors and of the second start
// are kept as files in sesiones/ (obra_nueva.log, obra_nueva_grupos.log),
// which tools/ejemplo/obra_nueva.sh replays: the test checks that each is
// what the builder here makes and replays the kept file.
//
// The example job entered in the column-entry mode with its installed
// flat-slab table beside it: one written as the job holds it, then one
// whose title differs.  The mode's opening compares them (its debug dumps
// are written): an equal table stays tied to its installed number, a
// different one is kept as the job's own (a test run's answer), untied;
// the installed file is left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "obramat.h"
#include "sesion_ejemplo.h"
#include "sesion_obra_nueva.h"
#include "tabfich.h"
#include "tablas.h"

namespace {

class TrabexForjadosNuevos : public TrabexEdificioNuevo {
protected:
    // The new job as far as its ground group's beams; with forjados the
    // one-way floor laid in the lower left bay and the waffle slab in the
    // bay above it; the group saved.
    static GuionSesion sesion(bool forjados)
    {
        GuionSesion g = obra_desde_nada();
        inserta_grupo(g, false, 2, "3.2");
        inserta_grupo(g, true, 1, "3");
        inserta_grupo(g, true, 1, "3");
        // eight columns with the defaults, on the foundation
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0).clic_aceptar(4109);
        for (double y : {0.0, 5.0, 10.0})
            for (double x : {0.0, 6.0, 12.0})
                if (x != 6.0 || y != 5.0) g.clic_en_planta(x, y);
        g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
        // the middle one supported, starting at the second group (the first
        // entry after the foundation in the start pop-up)
        g.registro(en_menu(0)).menu(5, 728).clic_item(-1, 0);
        g.elige_popup(4109, 4, 1).clic_item(4109, 12).clic_aceptar(4109).clic_en_planta(6.0, 5.0);
        g.puntero_en_planta(3.0, 3.0).clic(1, 1, '2').clic_cancelar(4109).clic_aceptar(-1);
        g.registro(en_menu(0)).menu(30, 745);
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        // the beams column to column along the grid lines
        g.registro(en_menu(0)).menu(4, 2).clic_aceptar(4201);
        for (double y : {0.0, 5.0, 10.0})
            for (double x : {0.0, 6.0})
                g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x + 6.0, y);
        for (double x : {0.0, 6.0, 12.0})
            for (double y : {0.0, 5.0})
                g.registro(en_menu(0)).menu(4, 2).clic_en_planta(x, y).clic_en_planta(x, y + 5.0);
        if (forjados) {
            // A new job has no floor types of its own: choosing the one-way
            // kind opens the installed library (4001), whose first type is
            // taken into the job and then picked in the kind's list; laid
            // in the lower left bay, its direction from the beam at x = 6.
            const int16_t P = 4000, B = 4001;
            g.registro(en_menu(0)).menu(23, 17).clic_item(P, 4).clic_aceptar(B);
            g.clic_celdas(P, 0, 1, 1, 2, 100).clic_aceptar(P);
            g.clic_en_planta(3.0, 2.5).clic_en_planta(5.5, 2.5);
            anula_en(g, 3.0, 2.5);
            // the waffle kind (its dome from the installed library) in the bay above
            g.registro(en_menu(0)).menu(23, 17).clic_item(P, 6).clic_aceptar(B);
            g.clic_celdas(P, 1, 1, 1, 2, 100).clic_aceptar(P);
            g.clic_en_planta(3.0, 7.5).clic_en_planta(5.5, 7.5);
            anula_en(g, 3.0, 7.5);
        }
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

TEST_P(TrabexForjadosNuevos, PilarApeadoYForjadosDeLaPlantaNueva)
{
    VENTANAS_DE_SESION(GetParam());
    // the installation's one-way library holds the type the example job
    // uses (its dome library has the job's dome already)
    std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT/T25.TFO"), unidad.en("usr/VELK/BRALDEN/T25.TFO"),
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/RETICULA/DATOS/R8030.CAS")));
    ResultadoSesion vacia = corre(sesion(false), GetParam(), false, true);
    ASSERT_EQ(vacia.codigo, 0) << vacia.ficheros[ERRORES] << vacia.ficheros[MENSAJES];
    CapturaPlano antes(vacia);
    // the second building made anew from nothing
    std::filesystem::remove_all(unidad.en("SESIONES/DATOS"));
    std::filesystem::create_directories(unidad.en("SESIONES/DATOS"));
    // the session kept for tools/ejemplo/obra_nueva.sh
    ResultadoSesion r = corre(sesion_guardada(sesion(true), "obra_nueva.log"), GetParam(), false, true);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // the default beams are shallower than the floors laid on them, which
    // is said (and is the data entered): nothing else
    const std::string aviso = "MENSAJE:\r\nLas vigas 2, 4, 6, 11, 12 tienen un canto inferior al del forjado\r\n";
    EXPECT_EQ(r.ficheros[MENSAJES], aviso);
    CapturaPlano despues(r);

    // the ground group: the twelve beams, a one-way floor and a waffle slab,
    // read outside the floor-entry mode (a floor needing repair there ends
    // the reading program): right after its first save, the waffle laid
    // with its dome as it was saved, and again after the second start
    auto grupo_del_suelo = [&] {
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(NUEVA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        planta_uni_t *pl = fpl_lee_grupo(1, 0);
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(l_longitud(pl_vigas(pl)), 12);
        std::map<int, int> tipos;
        const panyo_t *unidir = nullptr, *reticular = nullptr;
        for (nodo_lista_t *n = l_primero(pl_panyos(pl)); n != NULL; n = l_siguiente(n, pl_panyos(pl))) {
            const panyo_t *pa = (const panyo_t *)l_dato(n);
            tipos[pa_tipo_panyo(pa)]++;
            if (pa_tipo_panyo(pa) == PANYO_UNIDIR) unidir = pa;
            if (pa_tipo_panyo(pa) == PANYO_RETICULAR) reticular = pa;
        }
        // the two bays on the right closed by the beams, left open
        EXPECT_EQ(tipos, (std::map<int, int>{{PANYO_HUECO, 2}, {PANYO_UNIDIR, 1}, {PANYO_RETICULAR, 1}}));
        ASSERT_NE(reticular, nullptr);
        const punto_t *ref = &reticular->punto;
        EXPECT_TRUE(ref->y > 5.0 && ref->y < 10.0 && ref->x > 0.0 && ref->x < 6.0) << ref->x << " " << ref->y;
        ASSERT_NE(unidir, nullptr);
        EXPECT_STREQ(unidir->nombre_forjado, "T25");
        EXPECT_NEAR(std::fmod(pa_angulo(unidir) + 2 * M_PI, M_PI), M_PI / 2, 1e-6);   // the angle of the beam picked
        pl_borra(pl);
        obra_libera(&vdefObra);
    };
    {
        SCOPED_TRACE("tras la primera grabacion");
        grupo_del_suelo();
    }

    // TRABEX started again on the new job, every group shown in turn: only
    // the beams' depth said again, once (the ground group read as it was
    // saved is not changed, so not checked and written again on leaving)
    GuionSesion otra;
    for (int fila : {0, 1, 2}) cambia_de_grupo(otra, fila);
    otra.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion s = corre(sesion_guardada(otra, "obra_nueva_grupos.log"), GetParam(), true);
    EXPECT_EQ(s.codigo, 0) << s.ficheros[ERRORES] << s.ficheros[MENSAJES];
    EXPECT_EQ(s.ficheros[ERRORES], "");
    EXPECT_EQ(s.ficheros[MENSAJES], aviso);

    // the job: nine columns, the middle one supported from the second group
    const Obra o = lee_nueva(true);
    ASSERT_TRUE(o.leida) << r.ficheros[MENSAJES];
    EXPECT_EQ(o.plantas_grupo, (std::vector<int>{2, 1, 1}));
    ASSERT_EQ(o.pilares.size(), 9u);
    EXPECT_EQ(o.comprobacion, 0) << r.ficheros[MENSAJES];
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, FALSO);
    vdefObra.nombre = cad_duplica(NUEVA);
    ASSERT_TRUE(obra_lee(&vdefObra, NULL));
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t &p = vdefObra.pilar[i];
        const bool medio = i == 8;   // the last one entered
        SCOPED_TRACE(i);
        EXPECT_EQ(p.gpi, medio ? 2 : 0);
        EXPECT_EQ(p.gpf, 3);
        EXPECT_EQ(p.cimentacion_o_apeo, medio ? 'A' : 'C');
    }
    obra_libera(&vdefObra);
    {
        SCOPED_TRACE("tras el segundo arranque");
        grupo_del_suelo();
    }

    // the picture: both bays drawn otherwise, the ground below the building alike
    ASSERT_TRUE(antes.leida() && despues.leida());
    ASSERT_TRUE(despues.dentro(3.0, 2.5) && despues.dentro(3.0, 7.5) && despues.dentro(3.0, -0.7));
    EXPECT_NE(antes.zona(3.0, 2.5, 1.0), despues.zona(3.0, 2.5, 1.0));
    EXPECT_NE(antes.zona(3.0, 7.5, 1.0), despues.zona(3.0, 7.5, 1.0));
    EXPECT_EQ(antes.zona(3.0, -0.7, 0.2), despues.zona(3.0, -0.7, 0.2));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexForjadosNuevos, ::testing::Values("headless", "x11"));

// The example job's flat-slab bottom table and its installed counterpart.
class TrabexTablasInstaladas : public SesionEjemplo {
protected:
    // The installed file of the job's table on the drive.
    std::filesystem::path ruta_instalada()
    {
        std::filesystem::path ruta;
        con_obra_ejemplo([&](obra_t &o) {
            const tabla_armado_t *t = o.datosRes.tablaLosasInf;
            ASSERT_NE(t, nullptr);
            ASSERT_LT(t->numTabla, TAB_MAX_TABLAS);
            char *n = tabf_nombre_fichero(TABLA_LOSAS, 'I', 0, t->numTabla, o.normaHorm, t->diametros.serie, 0);
            ruta = prueba_ruta_en_unidad(unidad, n);
            cad_libera(n);
        });
        return ruta;
    }
    // That file written from the job's own table with the title given (the
    // job's when NULL).
    void instala(const char *titulo)
    {
        con_obra_ejemplo([&](obra_t &o) {
            tabla_armado_t *t = o.datosRes.tablaLosasInf;
            ASSERT_NE(t, nullptr);
            ASSERT_LT(t->numTabla, TAB_MAX_TABLAS);
            if (titulo != NULL) {
                cad_libera(t->nombre);
                t->nombre = cad_duplica(titulo);
            }
            const serie_diametros_t *d = obra_diametros_inf_losas(&o, FALSO);
            ASSERT_TRUE(tabf_guarda(t, t->numTabla, o.normaHorm, d, NULL));
        });
    }
};

TEST_F(TrabexTablasInstaladas, LaObraSeComparaConSusTablasAlAbrirse)
{
    // into the column-entry mode, which opens the last job, and back
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const std::filesystem::path q8e = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E");
    const std::string job = UnidadPrueba::lee(q8e);
    const auto carpeta = ficheros();
    // the job's table as it stands: its number, title and entry count
    struct Tabla {
        uint16_t numero = 0;
        std::string titulo;
        uint16_t entradas = 0;
    };
    auto tabla_de_la_obra = [] {
        Tabla t;
        con_obra_ejemplo([&](obra_t &o) {
            const tabla_armado_t *x = o.datosRes.tablaLosasInf;
            if (x == NULL) return;
            t = {x->numTabla, x->nombre != NULL ? x->nombre : "", x->numEntradas};
        });
        return t;
    };
    const Tabla propia = tabla_de_la_obra();
    ASSERT_LT(propia.numero, TAB_MAX_TABLAS);
    EntornoPrueba volcado("DEBUGTABLAS", "1");
    struct Caso {
        const char *nombre;
        const char *titulo;   // of the installed table; NULL: the job's
        uint16_t numero;      // the job's table's number after the round trip
    } casos[] = {{"igual", NULL, propia.numero},
                 {"distinta", "TABLA INSTALADA CAMBIADA", TAB_SIN_NUMERO}};   // kept as its own (a test run's answer)
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // the job as it was, with no dumps
        std::filesystem::remove_all(unidad.en("tablas"));
        for (auto &e : std::filesystem::directory_iterator(dat)) std::filesystem::remove(e.path());
        for (const auto &[n, contenido] : carpeta) UnidadPrueba::escribe(dat / n, contenido);
        UnidadPrueba::escribe(q8e, job);
        const std::filesystem::path inst = ruta_instalada();
        ASSERT_TRUE(std::filesystem::exists(inst)) << inst;
        const std::string original = UnidadPrueba::lee(inst);
        instala(c.titulo);
        const std::string instalada = UnidadPrueba::lee(inst);
        ResultadoSesion r = corre(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
        EXPECT_TRUE(std::filesystem::exists(unidad.en("tablas/losaiobra")));   // compared at the opening
        // the job keeps its own table, tied or not; the installed file is untouched
        const Tabla despues = tabla_de_la_obra();
        EXPECT_EQ(despues.numero, c.numero);
        EXPECT_EQ(despues.titulo, propia.titulo);
        EXPECT_EQ(despues.entradas, propia.entradas);
        EXPECT_TRUE(UnidadPrueba::lee(inst) == instalada);
        UnidadPrueba::escribe(inst, original);
    }
}

// A program stopped while the job was written, as it leaves the job's
// folder: during the write of the new file (a part of it under the
// temporary name, the old file whole), or between the writer's two
// renames (no file under the job's name, the whole previous one under its
// backup name); a group's file stopped the same way (a part of the new one
// under its temporary name).  The next start opens the job whole, the
// column-entry mode entered and left writes it again, nothing is said, and
// the job read back is the one that was there.
class TrabexEscrituraCortada : public SesionEjemplo {};

TEST_F(TrabexEscrituraCortada, ElSiguienteArranqueAbreLaObraEntera)
{
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const std::filesystem::path datos = unidad.en("usr/VELK/Q8W/DATOS");
    const std::filesystem::path q8e = datos / "EJEMPLO.Q8E", respaldo = datos / "EJEMPLO.Q8$",
                                temporal = datos / "EJEMPLO.TM$", grupo_tmp = dat / "GR002.TMP";
    const std::string job = UnidadPrueba::lee(q8e);
    uint16_t pilares = 0, grupos = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        pilares = o.numPilares;
        grupos = o.numGrupos;
    }));
    const std::string a_medias = job.substr(0, job.size() / 2);
    struct Caso {
        const char *nombre;
        bool con_nombre;   // the job's name still holds the old file
    } casos[] = {{"al escribir", true}, {"entre los renombres", false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        UnidadPrueba::escribe(respaldo, job);
        if (c.con_nombre) {
            UnidadPrueba::escribe(q8e, job);
            UnidadPrueba::escribe(temporal, a_medias);
        } else {
            std::filesystem::remove(q8e);
            std::filesystem::remove(temporal);
        }
        UnidadPrueba::escribe(grupo_tmp, "\x01 cortado");
        ResultadoSesion r = corre(g);
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES] + r.ficheros[MENSAJES], "");
        ASSERT_TRUE(std::filesystem::exists(q8e));
        EXPECT_TRUE(con_obra_ejemplo([&](obra_t &o) {
            EXPECT_EQ(o.numPilares, pilares);
            EXPECT_EQ(o.numGrupos, grupos);
        }));
        for (uint16_t n = 1; n <= grupos; n++) {
            SCOPED_TRACE(n);
            conf_lee_internacional(NULL);
            obra_crea(&vdefObra, CIERTO, CIERTO);
            vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
            ASSERT_TRUE(obra_lee(&vdefObra, NULL));
            planta_uni_t *pl = fpl_lee_grupo(n, 0);
            EXPECT_NE(pl, nullptr);
            if (pl != nullptr) pl_borra(pl);
            obra_libera(&vdefObra);
        }
    }
}

}  // namespace
