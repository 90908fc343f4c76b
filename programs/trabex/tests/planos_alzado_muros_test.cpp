// The wall elevation sheets as a user gets them from TRABEX: the example
// job's ground floor given a basement wall from P5 to P9 by a recorded
// session, designed on its storey and the job made calculated with the
// wall model a calculation leaves, then its columns and shear wall
// designed from TRABEX's calculation row, so that the job has results.
// A wall elevation plan in the job's plan list; the column-entry mode's
// plans row opens the plan selection, which is accepted, and the
// composition dialog is closed.  The composition list holds the wall's
// drawing with its outline elevation "ALM01000", its section elevation
// "AMS01000", the legend "CALM01" and the steel summary "RESMED00", each
// plot file in the job's temporary folder.  The same plan printed in batch
// to the DXF device gives sheets ezdxf reads without an audit error, one
// of them holding the wall's name.  The outline elevation rescaled from
// the composition dialog comes back at the new scale.  A job without a
// basement wall in the plan's floors gets "#2076#" and an empty family;
// one without its wall model draws none.  Headless and on X11.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cambesc.h"
#include "dlgcomp.h"
#include "lumbra.h"
#include "plat_entrada.h"
#include "polig.h"
#include "polig_c.h"
#include "velkidx.h"
#include "dlgselpl.h"
#include "murobra.h"
#include "obra.h"
#include "obranom.h"
#include "obrapath.h"
#include "planos.h"
#include "planos_en_lote.h"
#include "prueba_murofrnt.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "pantallas_ejemplo.h"
#include "prueba_ejemplo_calculado.h"
#include "sesion_ejemplo.h"
#include "sesion_muros.h"
#include "armado2d.h"
#include "obcmb.h"
#include "tplopc.h"
#include "unidad_trabex.h"
#include "velkdir.h"
#include "ventanas_sesion.h"

namespace {

const int16_t S = DLGSELPL_DIALOGO;
const char *const COMPOSICION = "/usr/VELK/Q8W/DATOS";

class TrabexAlzadoMuros : public SesionMuros, public ::testing::WithParamInterface<const char *> {
protected:
    void SetUp() override
    {
        SesionMuros::SetUp();
        prueba_instala_perifericos(unidad);
    }
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        SesionMuros::TearDown();
    }
    std::filesystem::path ruta_tmp(const char *ext) const
    {
        char *r = opath_fichero_obra_tmp(OBRA_EJEMPLO, ext);
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(r, sis, sizeof sis);
        cad_libera(r);
        return sis;
    }
    std::filesystem::path carpeta_tmp() const { return ruta_tmp(".MUR").parent_path(); }
    // The wall put in by the session, designed on every storey (the wall
    // tables' first diameters at 0.20 on both faces) and the job made
    // calculated, with the wall's model beside the results: one container
    // on the wall's line in plan, one piece a storey, forces 0.  Then the
    // calculation row's "reinforce the columns again" designs the columns
    // and the shear wall, and the job is saved with results.
    void calcula_con_muro()
    {
        ASSERT_NO_FATAL_FAILURE(pon_muro());
        {   // the foundation's floor opened and saved too, so that it holds the wall's supports
            GuionSesion g;
            g.registro(en_menu(1)).menu(3, 34);
            g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
            prepara_sesion(unidad, g);
            EntornoPrueba entorno("VELKTEST", "1");
            ResultadoSesion r =
                prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:0"}, {ERRORES, MENSAJES}, "headless");
            ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        }
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        ASSERT_EQ(arr_GetNumElementos(obra_muros(&vdefObra)), 1u);
        muro_t *m = mur_muro(obra_muros(&vdefObra), 0);
        ASSERT_EQ(mur_tipo_muro(m), MURO_HA_SOTANO);
        referencia_ = m->referencia;
        const tabla_armado_t *tv = vdefObra.datosRes.tablaPantV, *th = vdefObra.datosRes.tablaPantH;
        ASSERT_TRUE(tv != nullptr && th != nullptr && tv->diametros.numDiams > 0 && th->diametros.numDiams > 0);
        for (uint16_t k = 0; k < m->numPlantas; k++) {
            armado2d_t *a = armado2d_Crea();
            a->caraIzq = a->caraDer = cara2d_t{th->diametros.indDiam[0], 0.20, tv->diametros.indDiam[0], 0.20};
            a->errores_criterios = arr_Crear(0, elem_U_SHORT, 0);
            a->factor_cumplimiento = 1.0;
            ASSERT_TRUE(mur_pon_armado(m, k, a));
        }
        punto_t org, ext;
        mur_puntos(&org, &ext, m);
        const double L = std::hypot(ext.x - org.x, ext.y - org.y);
        const uint16_t id = m->id, primera = m->primeraPlanta, plantas = m->numPlantas;
        const uint16_t H = obcmb_numHipFrontTotal(vdefObra.datosCalc);
        ASSERT_GT(H, 0);
        prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{5.0, 0.1, 0.1}}; });
        const std::filesystem::path ehp = ruta_tmp(".EHP");
        std::string fuerzas = UnidadPrueba::lee(ehp);
        ASSERT_EQ(fuerzas.size() % (8u * H), 0u);
        const int32_t pos = (int32_t)(fuerzas.size() / (8u * H));
        fuerzas += prueba_mur::doubles(std::vector<double>(24u * H, 0.0));
        UnidadPrueba::escribe(ehp, fuerzas);
        prueba_mur::modelo mo;
        prueba_mur::contenedor k = prueba_mur::contenedor_por_plantas(id, referencia_, L, primera, plantas, pos);
        const double alto = 3.0 * plantas;   // the container stands on the wall's line
        k.contornos3d = {{org.x, org.y, 0, ext.x, ext.y, 0, ext.x, ext.y, alto, org.x, org.y, alto}};
        mo.contenedores.push_back(k);
        UnidadPrueba::escribe(ruta_tmp(".MUR"), prueba_mur::mur(mo));
        obra_libera(&vdefObra);
        ASSERT_TRUE(prueba_dep_ejemplo(OBRA_EJEMPLO));
        GuionSesion g;
        g.registro(en_menu(1)).menu(24, 55).clic_item(-1, 1);   // the calculation row: reinforce the columns again
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre(g, "headless");
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        ASSERT_TRUE(con_obra_ejemplo([](const obra_t &o) {
            EXPECT_TRUE(o.con_resultados);
            ASSERT_EQ(arr_GetNumElementos(o.muros), 1u);
            EXPECT_NE(mur_muro(o.muros, 0)->armados, nullptr);
        }));
    }
    // The job's plan list: one wall elevation plan over every floor on
    // the DXF device, with its legend and its steel summary.
    void escribe_plano(bool todo = true)
    {
        plano_t p = {};
        p.tipo = PLANO_ALZADO_MUROS;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.con_cuadro = todo;
        p.u.pl_alzado_muros.con_resumen_medi = todo;
        p.u.pl_alzado_muros.con_seccion = todo;
        ASSERT_TRUE(prueba_graba_un_plano(p));
    }
    // The column-entry mode's plans row, the selection accepted, the
    // composition closed (pasos: what the composition dialog is given first).
    static GuionSesion planos(const std::function<void(GuionSesion &)> &pasos = nullptr, bool conservada = false)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(26, 746);   // the column-entry mode's plans row
        g.clic_aceptar(S);
        if (conservada) g.clic_aceptar(-1);     // "#1762#": the composition of the first run is kept
        if (pasos) pasos(g);
        g.clic_cancelar(DLGCOMP_DIALOGO);
        if (pasos) g.clic_aceptar(-1);          // "#2565#": save the changes? yes
        g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
    // The composition's one drawing: its plot file and the width and height
    // of its outline in the contour file (cm).
    static void dibujo_compuesto(std::string *fichero, double *ancho, double *alto)
    {
        std::vector<lumbra_distribucion_leida_t> leida;
        std::string error;
        ASSERT_TRUE(lumbra_lee_composicion(COMPOSICION, &leida, &error)) << error;
        ASSERT_EQ(leida.size(), 1u);
        ASSERT_EQ(leida[0].hojas.size(), 1u);
        ASSERT_EQ(leida[0].hojas[0].dibujos.size(), 1u);
        *fichero = leida[0].hojas[0].dibujos[0].fichero;
        idx_fichero_t *c = idx_abre((std::string(COMPOSICION) + "/CONTORNO").c_str(), IDX_FICH_LECTURA, FALSO);
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(idx_abre_nivel_lectura(c));
        std::string clave = *fichero;
        if (clave.size() >= 2 && clave[1] == ':') clave = clave.substr(2);
        char *rellena = idx_clave_rellena(c, clave.c_str());
        array_t *poli = nullptr;
        char *nombre = nullptr;
        const BOOL leido = polig_lee_idx(c, rellena, &poli, &nombre);
        mem_free(rellena);
        if (nombre != nullptr) mem_free(nombre);
        idx_cierra_nivel_lectura(c);
        idx_cierra_abierto(c);
        ASSERT_TRUE(leido) << clave;
        double x0, y0, x1, y1;
        polig_limites(poli, &x0, &y0, &x1, &y1);
        arr_Destruir(poli);
        *ancho = x1 - x0;
        *alto = y1 - y0;
    }
    std::string referencia_;
};

// The lines of the drawing titled t in l, from its part count on.
std::vector<std::string>::const_iterator dibujo(const std::vector<std::string> &l, const std::string &t)
{
    return std::find(l.begin(), l.end(), t);
}

TEST_P(TrabexAlzadoMuros, ElMuroDeSotanoDesdeLaSeleccionDePlanos)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula_con_muro());
    ASSERT_NO_FATAL_FAILURE(escribe_plano());

    ResultadoSesion r = corre(planos(), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // the column-entry mode holds no floors: the wall drawn without the slabs beside it, said
    EXPECT_NE(r.ficheros[MENSAJES].find("Los forjados junto a los muros"), std::string::npos) << r.ficheros[MENSAJES];

    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    const auto d = dibujo(l, "Alzado de muros 1");
    ASSERT_NE(d, l.end()) << r.ficheros[MENSAJES];
    // one drawing, four parts: the two elevations, the legend, the summary
    EXPECT_EQ(*(d - 1), "4");
    const std::string carpeta = "EJEMPLO.TMP\\";
    for (const char *f : {"ALM01000.FPL", "AMS01000.FPL", "CALM01.FPL", "RESMED00.FPL"}) {
        SCOPED_TRACE(f);
        const auto e = std::find_if(d, l.end(), [&](const std::string &x) { return x.find(carpeta + f) != std::string::npos; });
        ASSERT_NE(e, l.end());
        EXPECT_EQ(*(e + 1), "0");
    }
    // the section elevation and the legend under their own titles
    EXPECT_NE(std::find(d, l.end(), "Secciones de muros 1"), l.end());
    EXPECT_NE(std::find(d, l.end(), "Leyenda de muros 1"), l.end());
    // nothing left in the plans folder of the job
    EXPECT_FALSE(std::filesystem::exists(unidad.en("CAD/VELK3D/EJEMPLO/RESMED00.FPL")));
}

// The same plan printed in batch on the DXF device: every sheet read by
// ezdxf without an audit error, and the wall's name on one of them.
TEST_P(TrabexAlzadoMuros, LaHojaDelMuroEnDxf)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula_con_muro());
    ASSERT_NO_FATAL_FAILURE(escribe_plano());
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    // in batch the floors are held: the slabs beside the wall come from the floor model
    EXPECT_EQ(r.ficheros[MENSAJES].find("Los forjados junto a los muros"), std::string::npos) << r.ficheros[MENSAJES];
    ASSERT_TRUE(std::filesystem::is_directory(unidad.en("CAD/VELK3D/EJEMPLO")))
        << r.ficheros[MENSAJES] << r.ficheros[ERRORES] << UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    int hojas = 0, conNombre = 0;
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("CAD/VELK3D/EJEMPLO"))) {
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "t = [x.dxf.text for x in d.modelspace() if x.dxftype() == 'TEXT']; "
            "sys.exit(1 if d.audit().has_errors else 0 if any(sys.argv[2] in s for s in t) else 3)\" '" +
            e.path().string() + "' '" + referencia_ + "'";
        const int estado = std::system(orden.c_str());
        ASSERT_TRUE(WIFEXITED(estado)) << e.path();
        EXPECT_TRUE(WEXITSTATUS(estado) == 0 || WEXITSTATUS(estado) == 3) << e.path();
        hojas++;
        if (WEXITSTATUS(estado) == 0) conNombre++;
    }
    EXPECT_GE(hojas, 1);
    EXPECT_GE(conNombre, 1) << referencia_;
}

// The wall's outline elevation rescaled from the composition: a first run
// composes the plan of the elevation alone at 1:50; a second keeps that
// composition, takes the drawing menu's scale entry, picks the drawing and
// gives 100 in the scale dialog, and saves on closing.  The program draws
// the elevation again at 1:100: its outline in the saved composition is
// half as wide, the wall half as high above its title, and the plan list
// holds 100.
TEST_P(TrabexAlzadoMuros, ElAlzadoDelMuroAOtraEscalaVuelveALaComposicion)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula_con_muro());
    ASSERT_NO_FATAL_FAILURE(escribe_plano(false));
    ResultadoSesion r = corre(planos(), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    std::string fichero;
    double ancho = 0, alto = 0;
    ASSERT_NO_FATAL_FAILURE(dibujo_compuesto(&fichero, &ancho, &alto));
    EXPECT_NE(fichero.find("ALM01000"), std::string::npos) << fichero;
    ASSERT_GT(ancho, 0);

    const auto reescala = [](GuionSesion &g) {
        g.clic_item(DLGCOMP_DIALOGO, DLGCOMP_MENU_DIBUJOS).clic_item(-1, 2);
        g.clic_en_item(DLGCOMP_DIALOGO, DLGCOMP_PLANO, 50, 50, 100, 100);
        g.clic_item(DGCAMBES_DIALOGO, 7).tecla_item(DGCAMBES_DIALOGO, 7, PLAT_VK_END);
        for (int i = 0; i < 6; i++) g.tecla_item(DGCAMBES_DIALOGO, 7, PLAT_VK_BACK);
        g.teclas_item(DGCAMBES_DIALOGO, 7, "100");
        g.clic_aceptar(DGCAMBES_DIALOGO);
    };
    r = corre(planos(reescala, true), GetParam(), SESION_MENUS_DE_PRUEBA);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    std::string despues;
    double ancho2 = 0, alto2 = 0;
    ASSERT_NO_FATAL_FAILURE(dibujo_compuesto(&despues, &ancho2, &alto2));
    EXPECT_EQ(despues, fichero);
    // from 1:50 to 1:100 the elevation is half as wide; in height the
    // wall's half is over the title below it, whose band stays on paper:
    // 0.004 m under the window and a text 0.004 m high, 0.8 cm
    EXPECT_NEAR(ancho2 / ancho, 0.5, 0.01) << ancho << " -> " << ancho2 << "\n" << r.ficheros[MENSAJES];
    EXPECT_NEAR((alto2 - 0.8) / (alto - 0.8), 0.5, 0.01) << alto << " -> " << alto2;
    const std::string lista = UnidadPrueba::lee(dat / "LPL.LPL");
    EXPECT_NE(lista.find("100\t; Divisor"), std::string::npos) << lista;
}

// Without a basement wall in the plan's floors: the box "#2076#" and an
// empty family, the run goes on.
TEST_P(TrabexAlzadoMuros, SinMurosDeSotanoLaHojaQuedaVacia)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula_con_muro());
    // the model of a wall of another floor range: floor 3 only
    {
        prueba_mur::modelo mo;
        mo.contenedores.push_back(prueba_mur::contenedor_por_plantas(1, "X", 4.0, 2, 1));
        UnidadPrueba::escribe(carpeta_tmp() / "EJEMPLO.MUR", prueba_mur::mur(mo));
    }
    plano_t p = {};
    p.tipo = PLANO_ALZADO_MUROS;
    tpl_plano_por_defecto(&p, 1);
    p.periferico = 2;
    p.dibujar = CIERTO;
    p.u.pl_alzado_muros.inicial = p.u.pl_alzado_muros.final = 1;
    ASSERT_TRUE(prueba_graba_un_plano(p));
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/COMPONER", GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_NE(r.ficheros[MENSAJES].find("instalaciones no tiene nada que dibujar"), std::string::npos)
        << r.ficheros[MENSAJES];
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    EXPECT_EQ(dibujo(l, "Alzado de muros 1"), l.end());
    EXPECT_FALSE(std::filesystem::exists(carpeta_tmp() / "ALM01000.FPL"));
}

// Without the wall model beside the results the batch run's check of the
// job's data refuses the wall plan (silently, as batch runs do): no wall
// drawn, no internal error, exit 0.
TEST_P(TrabexAlzadoMuros, SinElModeloDeMurosNoSeDibujaNinguno)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula_con_muro());
    ASSERT_NO_FATAL_FAILURE(escribe_plano());
    std::filesystem::remove(carpeta_tmp() / "EJEMPLO.MUR");
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/COMPONER", GetParam());
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::vector<std::string> l = prueba_lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    EXPECT_EQ(dibujo(l, "Alzado de muros 1"), l.end());
    EXPECT_FALSE(std::filesystem::exists(carpeta_tmp() / "ALM01000.FPL"));
}

// The floor mode keeps group g's name at g, the sheets take group g's at
// g - 1 as the column-entry mode hands them: the batch run's setting-out
// sheets by group over every group, each with its legend, printed to DXF,
// name every group by its own name, the last one too.
TEST_P(TrabexAlzadoMuros, CadaGrupoConSuNombreEnSuHoja)
{
    VENTANAS_DE_SESION(GetParam());
    uint16_t grupos = 0;
    std::vector<std::string> nombres;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        grupos = o.numGrupos;
        for (uint16_t g = 1; g <= o.numGrupos; g++) {
            char *n = obra_nombre_grupo(&o, g);
            nombres.push_back(n != NULL ? n : "");
            if (n != NULL) cad_libera(n);
        }
    }));
    ASSERT_GE(grupos, 2);
    plano_t p = {};
    p.tipo = PLANO_REPLANTEO;
    tpl_plano_por_defecto(&p, 1);
    p.periferico = 2;
    p.dibujar = CIERTO;
    p.con_cuadro = CIERTO;
    p.u.pl_replanteo.por_grupo = 1;
    p.u.pl_replanteo.primero = 1;
    p.u.pl_replanteo.ultimo = grupos;
    p.u.pl_replanteo.divEscala = 50;
    p.u.pl_replanteo.pos_pilares = 1;
    ASSERT_TRUE(prueba_graba_un_plano(p));
    ResultadoSesion r = prueba_planos_en_lote(unidad, "/IMPRIMIR", GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::filesystem::path salida = unidad.en("textos.txt");
    for (const auto &e : std::filesystem::directory_iterator(unidad.en("CAD/VELK3D/EJEMPLO"))) {
        const std::string orden =
            "/usr/bin/python3 -c \"import sys, ezdxf; d = ezdxf.readfile(sys.argv[1]); "
            "f = open(sys.argv[2], 'a'); "
            "[f.write(x.dxf.text + '\\n') for x in d.modelspace() if x.dxftype() == 'TEXT']; f.close(); "
            "sys.exit(1 if d.audit().has_errors else 0)\" '" +
            e.path().string() + "' '" + salida.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0) << e.path();
    }
    const std::string textos = UnidadPrueba::lee(salida);
    for (uint16_t g = 1; g <= grupos; g++) {
        SCOPED_TRACE(g);
        EXPECT_NE(textos.find(nombres[g - 1]), std::string::npos) << textos;
    }
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexAlzadoMuros, ::testing::Values("headless", "x11"));

}   // namespace
