// Tests of the results box's availability: which options a job's result
// files offer, and the menu row's test, with the slots of the views built
// later empty (their options not offered) or filled.
#include "opsenvol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "apoyo.h"
#include "dgmef2d.h"
#include "viga.h"
#include "esftrian.h"
#include "murofrnt.h"
#include "obrapath.h"
#include "prueba_pantalla_planta.h"
#include "progvar.h"
#include "textuni.h"
#include "velkmsg.h"
#include "prueba_murofrnt.h"
#include "velkio.h"
#include "prueba_envolventes.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

class OpcionesResultados : public PruebaEnvolventes {
protected:
    void SetUp() override
    {
        PruebaEnvolventes::SetUp();
        opsenvol_reinicia();
        opsenvol_registra_servicios(NULL);
        planta_ = planta();
    }
    void TearDown() override
    {
        opsenvol_registra_servicios(NULL);
        opsenvol_reinicia();
        PruebaEnvolventes::TearDown();
    }
    std::vector<int32_t> ofrecidas()
    {
        int32_t ids[14];
        const int n = opsenvol_opciones(planta_, ids);
        return std::vector<int32_t>(ids, ids + n);
    }
    // A file of the job's temporary folder with that extension.
    static void crea_tmp(const char *ext)
    {
        char *r = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        char b[VELK_MAX_PATH];
        vdir_ruta_sistema(r, b, sizeof b);
        std::filesystem::create_directories(std::filesystem::path(b).parent_path());
        FILE *f = fopen(b, "wb");
        if (f != NULL) fclose(f);
        cad_libera(r);
    }
    static void borra_fuerzas()
    {
        fpe_cierra(FALSO);
        for (int t : {FPE_BARRAS, FPE_ENTRE_BARRAS, FPE_TRANS_CIMENTACION}) {
            char *r = fpe_nombre(&vdefObra, t);
            char b[VELK_MAX_PATH];
            vdir_ruta_sistema(r, b, sizeof b);
            std::filesystem::remove(b);
            cad_libera(r);
        }
    }
    planta_uni_t *planta_ = NULL;
};

TEST_F(OpcionesResultados, SoloLosFicherosDeEsfuerzosDanLasEnvolventesDeVigas)
{
    EXPECT_EQ(ofrecidas(), std::vector<int32_t>{OPSENVOL_ENVOLVENTES_VIGAS});
    EXPECT_TRUE(opsenvol_disponible(planta_));
}

TEST_F(OpcionesResultados, SinResultadosNoHayNadaQueOfrecer)
{
    borra_fuerzas();
    EXPECT_TRUE(ofrecidas().empty());
    EXPECT_FALSE(opsenvol_disponible(planta_));
}

TEST_F(OpcionesResultados, UnParDeFicherosDeEsfuerzosAMediasNoOfreceNada)
{
    // barra.pes left alone, as a beam step under way leaves it: no
    // envelopes, and no report
    fpe_cierra(FALSO);
    char *r = fpe_nombre(&vdefObra, FPE_ENTRE_BARRAS);
    char b[VELK_MAX_PATH];
    vdir_ruta_sistema(r, b, sizeof b);
    std::filesystem::remove(b);
    cad_libera(r);
    std::vector<int32_t> o;
    EXPECT_TRUE(prueba_informes([&] { o = ofrecidas(); }).empty());
    EXPECT_TRUE(o.empty());
    EXPECT_FALSE(opsenvol_disponible(planta_));
}

TEST_F(OpcionesResultados, ElFicheroDppSoloEncenderLaFilaSinObraCalculada)
{
    // the row stays on with the DPP file alone, though the column listing
    // needs the job calculated: the box then comes up empty
    borra_fuerzas();
    crea_tmp("DPP");
    EXPECT_TRUE(opsenvol_disponible(planta_));
    EXPECT_TRUE(ofrecidas().empty());
    vdefObra.calculada = CIERTO;
    const std::vector<int32_t> o = ofrecidas();
    EXPECT_NE(std::find(o.begin(), o.end(), OPSENVOL_LISTADO_PILARES), o.end());
    vdefObra.calculada = FALSO;
}

TEST_F(OpcionesResultados, LosResultadosDePilaresSoloSeMiran)
{
    // calculated without the worst-case file: no column results, and the
    // job keeps its calculation (the row's test only looks)
    vdefObra.calculada = CIERTO;
    crea_tmp("EHP");
    std::vector<int32_t> o = ofrecidas();
    EXPECT_EQ(std::find(o.begin(), o.end(), OPSENVOL_COLUMNAS), o.end());
    EXPECT_TRUE(opsenvol_disponible(planta_));
    EXPECT_TRUE(vdefObra.calculada);
    crea_tmp("EPP");
    o = ofrecidas();
    EXPECT_EQ(o, (std::vector<int32_t>{OPSENVOL_ENVOLVENTES_VIGAS, OPSENVOL_COLUMNAS}));
    vdefObra.calculada = FALSO;
}

// The solver's parameter file: the 3D view is offered when it names this
// job's EHP file and the slot is filled.
char *s_modelo = NULL;
char *modelo(void) { return s_modelo != NULL ? cad_duplica(s_modelo) : NULL; }
void vista(int, int) {}

TEST_F(OpcionesResultados, LaVista3DPideElModeloDeEstaObra)
{
    crea_tmp("EHP");
    char *ehp = opath_fichero_obra_tmp(vdefObra.nombre, "EHP");
    struct caso {
        const char *modelo;
        bool slot, ofrecida;
    };
    const std::string mismo = ehp;
    for (caso c : {caso{mismo.c_str(), true, true}, caso{"\\OBRAS\\OTRA.TMP\\OTRA.EHP", true, false},
                   caso{NULL, true, false}, caso{mismo.c_str(), false, false}}) {
        s_modelo = c.modelo != NULL ? const_cast<char *>(c.modelo) : NULL;
        opsenvol_servicios_t s = {};
        if (c.slot) s.modelo_de_parametros = modelo, s.vista_3d = vista;
        opsenvol_registra_servicios(&s);
        const std::vector<int32_t> o = ofrecidas();
        EXPECT_EQ(std::find(o.begin(), o.end(), OPSENVOL_VISTA_3D) != o.end(), c.ofrecida)
            << (c.modelo ? c.modelo : "(none)") << " slot " << c.slot;
    }
    s_modelo = NULL;
    cad_libera(ehp);
}

}  // namespace

namespace {

// The wall forces: the mesh of a wall of the model gathered for the 2D
// results view, and the faults that send the pick back.
class FuerzasMuro : public OpcionesResultados {
protected:
    void SetUp() override
    {
        OpcionesResultados::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        progEje = PUNIDIR;
        tu_carga(TU_NOMBRE_UNI, 0);   // the progress window's title
    }
    void TearDown() override
    {
        if (con_pantalla_) pantalla_planta_cierra(&pantalla_);
        tu_cierra();
        progEje = 0;
        msg_selecciona_catalogo(NULL, 1);
        OpcionesResultados::TearDown();
    }
    // A file of the job's temporary folder with those bytes.
    static void escribe_tmp(const char *ext, const std::string &bytes)
    {
        char *r = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        char b[VELK_MAX_PATH];
        vdir_ruta_sistema(r, b, sizeof b);
        std::filesystem::create_directories(std::filesystem::path(b).parent_path());
        FILE *f = fopen(b, "wb");
        if (f != NULL) {
            fwrite(bytes.data(), 1, bytes.size(), f);
            fclose(f);
        }
        cad_libera(r);
    }
    static FILE *abre_tmp(const char *ext)
    {
        char *r = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        FILE *f = lc_fopen_si_existe(r, "rb");
        cad_libera(r);
        return f;
    }
    // Wall 3 (one square piece) before wall 7: two pieces 4 m wide, 3 m
    // high each, the second 0.10 + 0.15 thick; one hypothesis, every
    // corner's forces from the one block at 0, Nx = its corner + 1.
    static std::string modelo()
    {
        prueba_mur::modelo m;
        m.contenedores.push_back(prueba_mur::contenedor_cuadrado(3));
        prueba_mur::contenedor k = prueba_mur::contenedor_por_plantas(7, "M7", 4.0, 0, 2);
        k.muros[1].izq = 0.10;
        k.muros[1].der = 0.15;
        for (prueba_mur::muro &mu : k.muros)   // six unknowns a vertex
            for (prueba_mur::triangulo &t : mu.triangulos)
                for (prueba_mur::vertice &v : t.v)
                    for (int g = 0; g < 6; g++) v.gdl[g] = g + 1;
        m.contenedores.push_back(k);
        m.numvar = 6;
        return prueba_mur::mur(m);
    }
    pantalla_planta_t pantalla_{};
    bool con_pantalla_ = false;
    void abre_pantalla()   // the progress window's parent
    {
        pantalla_planta_abre(&pantalla_);
        con_pantalla_ = true;
    }
    static std::string fuerzas()
    {
        std::vector<double> v(24, 0.0);
        for (int c = 0; c < 3; c++) v[(size_t)8 * c] = c + 1.0;
        return prueba_mur::doubles(v);
    }
};

// The wall forces are offered with the three wall result files and a wall
// beam on the floor; a file short or no wall beam takes them out.
TEST_F(FuerzasMuro, SeOfrecenConSusFicherosYUnaVigaDeMuro)
{
    auto con_14 = [&] {
        const std::vector<int32_t> o = ofrecidas();
        return std::find(o.begin(), o.end(), OPSENVOL_ESFUERZO_DE_MUROS) != o.end();
    };
    escribe_tmp("DES", "");
    escribe_tmp("EHP", fuerzas());
    EXPECT_FALSE(con_14()) << "no MUR file";
    escribe_tmp("MUR", modelo());
    EXPECT_FALSE(con_14()) << "no wall beam";
    viga(VPLANA, 0.3, {apoyo(APO_VIGA, 0, 5), apoyo(APO_VIGA, 4, 5)});
    EXPECT_FALSE(con_14()) << "a beam of another type";
    viga(VMURO_OBRA, 0.3, {apoyo(APO_VIGA, 0, 0), apoyo(APO_VIGA, 4, 0)});
    EXPECT_TRUE(con_14());
    EXPECT_TRUE(opsenvol_hay_esfuerzos_muros(planta_));
}

TEST_F(FuerzasMuro, TriangulosYNudosPorPiezas)
{
    abre_pantalla();
    escribe_tmp("EHP", fuerzas());
    escribe_tmp("DES", prueba_mur::doubles(std::vector<double>(6, 0.0)));
    const std::string b = modelo();
    lista_murofrnt *m = murofrnt_lee_memoria(reinterpret_cast<const unsigned char *>(b.data()), b.size(), "MUR");
    ASSERT_NE(m, nullptr);
    const uint32_t pos = murofrnt_pos_contenedor(m, 7);
    ASSERT_EQ(pos, 1u);
    FILE *ehp = abre_tmp("EHP"), *des = abre_tmp("DES");
    ASSERT_TRUE(ehp != NULL && des != NULL);
    array_t *tris = NULL, *nudos = NULL, *espesores = NULL;
    opsenvol_triangulos_mef(m, pos, des, ehp, 1, &tris, &nudos, &espesores);
    ASSERT_NE(tris, nullptr);
    ASSERT_NE(nudos, nullptr);
    ASSERT_NE(espesores, nullptr);
    // piece order: the two triangles of the piece below, then those above
    ASSERT_EQ(arr_GetNumElementos(tris), 4u);
    const uint32_t sectores[4] = {0, 0, 1, 1};
    const double y1[4] = {0, 0, 3, 3};
    for (uint32_t t = 0; t < 4; t++) {
        const triangulo_mef2d *tr = static_cast<const triangulo_mef2d *>(arr_GetPuntero(tris, t));
        EXPECT_EQ(tr->indiceSector, sectores[t]) << t;
        EXPECT_DOUBLE_EQ(tr->y1, y1[t]) << t;
        EXPECT_EQ(tr->esfSinPromediar, nullptr) << "only under ENPRUEBA";
        // every corner's node lies on the corner, of the triangle's piece
        const double xs[3] = {tr->x1, tr->x2, tr->x3}, ys[3] = {tr->y1, tr->y2, tr->y3};
        const int32_t ns[3] = {tr->nudo1, tr->nudo2, tr->nudo3};
        for (int c = 0; c < 3; c++) {
            ASSERT_LT((uint32_t)ns[c], arr_GetNumElementos(nudos));
            const nudo_muro *n = static_cast<const nudo_muro *>(arr_GetPuntero(nudos, (uint32_t)ns[c]));
            EXPECT_DOUBLE_EQ(n->x, xs[c]);
            EXPECT_DOUBLE_EQ(n->y, ys[c]);
            EXPECT_EQ(n->indice_sector, sectores[t]);
        }
    }
    // the corners at y = 3 are two nodes, one a piece
    EXPECT_EQ(arr_GetNumElementos(nudos), 8u);
    ASSERT_EQ(arr_GetNumElementos(espesores), 2u);
    EXPECT_DOUBLE_EQ(arr_GetDouble(espesores, 0), 0.30);
    EXPECT_DOUBLE_EQ(arr_GetDouble(espesores, 1), 0.25);
    arr_DestruirPunteros(tris, [](void *t) { mef2d_libera_triangulo(static_cast<triangulo_mef2d *>(t)); });
    arr_DestruirPunteros(nudos, esftrian_libera_nudo);
    arr_Destruir(espesores);

    // a forces file shorter than a triangle asks: nothing, and nothing kept
    lc_fclose(ehp);
    escribe_tmp("EHP", prueba_mur::doubles({1.0, 2.0}));
    ehp = abre_tmp("EHP");
    std::vector<std::string> avisos = prueba_informes([&] {
        opsenvol_triangulos_mef(m, pos, des, ehp, 1, &tris, &nudos, &espesores);
    });
    EXPECT_EQ(tris, nullptr);
    EXPECT_EQ(nudos, nullptr);
    EXPECT_EQ(espesores, nullptr);
    EXPECT_FALSE(avisos.empty()) << "the reader names the file";
    lc_fclose(ehp);
    lc_fclose(des);
    murofrnt_libera(m);
}

// A result file gone, or the picked beam's wall deleted since the
// calculation: reported, FALSO, and nothing opened is left open.
TEST_F(FuerzasMuro, FicheroQueFaltaOMuroQueYaNoEsta)
{
    struct caso {
        const char *nombre;
        std::vector<const char *> ficheros;
        const char *dice;
    } casos[] = {
        {"no files", {}, "DES"},
        {"no model", {"DES", "EHP"}, "MUR"},
        {"wall deleted", {"DES", "EHP", "MUR"}, "7"},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char *e : {"DES", "EHP", "MUR"}) {
            char *r = opath_fichero_obra_tmp(vdefObra.nombre, e);
            char b[VELK_MAX_PATH];
            vdir_ruta_sistema(r, b, sizeof b);
            std::filesystem::remove(b);
            cad_libera(r);
        }
        for (const char *e : c.ficheros)
            escribe_tmp(e, std::string(e) == "MUR" ? modelo() : std::string(e) == "EHP" ? fuerzas()
                                                         : prueba_mur::doubles(std::vector<double>(6, 0.0)));
        const std::filesystem::path log = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(log);
        unidad.pon("VELKTEST", "1");   // information boxes go to the log
        const BOOL hecho = opsenvol_esfuerzos_muro(&vdefObra, 7);
        unidad.quita("VELKTEST");
        EXPECT_FALSE(hecho);
        const std::string t = UnidadPrueba::lee(log);
        EXPECT_NE(t.find(c.dice), std::string::npos) << t;
        EXPECT_EQ(t.find("no existe") != std::string::npos, std::string(c.dice) == "7") << t;
    }
}

}  // namespace
