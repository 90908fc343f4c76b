// The example job as shipped, calculated whole from TRABEX, then opened
// again in TRABEX on the floor of its solid slab (group 2) with only the
// top bars along X on view (the reinforcement view options: base labels
// and bottom bars off, top bars on): the floor plan draws the bars the slab
// reinforcement wrote into MA001.ALO where the file puts them.
//
// The calculation numbers the job's meshes as the slab steps name their bar
// files and the floors keep those numbers: the solid slab of group 2 is the
// job's first mesh (MA001.ALO), the waffle of group 3 its second
// (MA002.ALO), and each floor draws its own file's bars.
//
// The picture of the same floor with the longitudinal bars switched off is
// taken too: what the bars ink is what differs between the two, so the
// floor's own lines (beams, columns, slab edges) do not count.  On screen
// a top bar lies above its alignment's axis by its lane (0.01 m a lane)
// less the one-face shift of 0.08 m, within 0.09 m of the axis; the solid
// slab's alignments lie 0.1667 m apart.  A bar line of no grouping is drawn
// on its own alignment.  A grouping of several alignments is drawn as one
// representative, the bar line of one of its alignments, with a grouping
// line across its alignments from the first to the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "prueba_calculo_compartido.h"
#include "datmater.h"
#include "defplano.h"
#include "fal.h"
#include "panyo.h"
#include "prueba_cambia_grupos.h"
#include "prueba_fpl.h"
#include "sesion_ejemplo.h"
#include "sesion_obra_nueva.h"
#include "vdefobra.h"
#include "velkconf.h"

namespace {

const int16_t VISTAS = 267;   // the reinforcement view options

// A bar line of the file: its ends on its alignment's axis (plan, m) and
// its grouping (0 none).
struct Barra {
    double x1, y1, x2, y2;
    int grupo;
};

class DibujoBarrasLosas : public CaminoTrabex {
protected:
    void calcula_la_obra()
    {
        // once a test run: the tests after the first take the calculated drive
        ASSERT_TRUE(prueba_calculo_compartido(unidad, "dibujo_barras_losas", [this] {
            GuionSesion g = guion_calcula();
            g.cierra().clic_aceptar(-1);
            ResultadoSesion r = corre_lanzador(sesion_guardada(g, "calculo.log"), "headless", true);
            EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
            return r.codigo == 0;
        }));
        ASSERT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                              "/kondra,0,/fin,0/")
            << UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    }

    // TRABEX on the job's group `grupo` with the view options changed from
    // the first menu (check boxes of dialog 267 clicked in order; the
    // program keeps them in its configuration for the next run), the
    // plan's picture kept.
    ResultadoSesion vista(int grupo, const std::vector<int> &items)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(28, 24);
        for (int i : items) g.clic_item(VISTAS, (int16_t)i);
        g.clic_aceptar(VISTAS);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/G:" + std::to_string(grupo)},
                                       {ERRORES, MENSAJES, CONF_CAPTURA_ZONAS, CONF_CAPTURA_PNG}, "headless");
    }
};

// The top bars along X of mesh malla from its bar file, as the floor
// program reads them.
std::vector<Barra> barras_superiores_x(int malla = 1)
{
    std::vector<Barra> v;
    int nl = 0, nh = 0, nv = 0;
    if (!fal_abre_fichero("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E", malla, 'L', &nl, &nh, &nv, NULL)) {
        ADD_FAILURE() << "MA00" << malla << ".ALO";
        return v;
    }
    for (int a = 0; a < nh; a++) {
        fal_t *lista = NULL;
        int n = 0;
        EXPECT_TRUE(fal_lee_barras_alineacion(a, 'H', 'S', &lista, &n, FALSO, NULL));
        for (fal_t *f = lista; f; f = f->sig) v.push_back({f->xgi, f->ygi, f->xgd, f->ygd, f->nAgrupacion});
        fal_libera_barras(lista);
    }
    fal_cierra_fichero();
    return v;
}

// The picture differs from the one without bars somewhere in the square of
// half-side radio about (x, y).
bool difiere(const CapturaPlano &con, const CapturaPlano &sin, double x, double y, double radio)
{
    const std::vector<uint32_t> a = con.zona(x, y, radio), b = sin.zona(x, y, radio);
    for (size_t i = 0; i < a.size() && i < b.size(); i++)
        if (a[i] != b[i]) return true;
    return false;
}

TEST_F(DibujoBarrasLosas, LasBarrasSuperioresDelCalculoSeDibujanDondeLasPoneSuFichero)
{
    calcula_la_obra();
    if (HasFatalFailure()) return;
    const std::vector<Barra> barras = barras_superiores_x();
    ASSERT_GT(barras.size(), 20u) << "the solid slab hogs over its columns";
    for (const Barra &b : barras) ASSERT_NEAR(b.y1, b.y2, 1e-6) << "a bar along X lies on its alignment";

    // each picture read as it is taken: the next run writes over its file
    ResultadoSesion con = vista(2, {1, 6, 7});   // base labels off, bottom off, top on
    ASSERT_EQ(con.codigo, 0) << con.ficheros[ERRORES] << con.ficheros[MENSAJES];
    CapturaPlano a(con);
    ResultadoSesion sin = vista(2, {4});   // the options kept, and the longitudinal bars off
    ASSERT_EQ(sin.codigo, 0) << sin.ficheros[ERRORES] << sin.ficheros[MENSAJES];
    CapturaPlano b(sin);
    ASSERT_TRUE(a.leida() && b.leida());
    ASSERT_GT(a.pixeles_metro(), 20.0) << "a plan where 0.1 m is a few pixels";

    // the bar ink of a top bar line on the axis y, at x
    const auto barra_en = [&](double x, double y) { return difiere(a, b, x, y - 0.035, 0.045); };
    std::map<int, std::vector<Barra>> grupos;
    int solas = 0;
    for (const Barra &r : barras) {
        if (r.grupo != 0) {
            grupos[r.grupo].push_back(r);
            continue;
        }
        // a bar line on its own: inked at its middle and inside both ends
        // on its axis, and not 0.25 m beyond them
        const double x1 = std::min(r.x1, r.x2), x2 = std::max(r.x1, r.x2), L = x2 - x1;
        ASSERT_TRUE(a.dentro(x1 - 0.25, r.y1) && a.dentro(x2 + 0.25, r.y1));
        EXPECT_TRUE(barra_en(x1 + 0.2 * L, r.y1) && barra_en(x1 + 0.5 * L, r.y1) && barra_en(x1 + 0.8 * L, r.y1))
            << x1 << " " << x2 << " " << r.y1;
        EXPECT_FALSE(barra_en(x1 - 0.25, r.y1) || barra_en(x2 + 0.25, r.y1)) << x1 << " " << x2 << " " << r.y1;
        solas++;
    }
    for (const auto &[g, m] : grupos) {
        SCOPED_TRACE("agrupacion " + std::to_string(g));
        double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
        for (const Barra &r : m) {
            x1 = std::min({x1, r.x1, r.x2}), x2 = std::max({x2, r.x1, r.x2});
            y1 = std::min(y1, r.y1), y2 = std::max(y2, r.y1);
        }
        ASSERT_GT(m.size(), 1u);
        ASSERT_TRUE(a.dentro(x1 - 0.25, y1 - 0.4) && a.dentro(x2 + 0.25, y2 + 0.4));
        // one alignment of the grouping carries its representative: inked
        // inside both ends and not 0.25 m beyond them
        int representantes = 0;
        const double L = x2 - x1;
        for (const Barra &r : m)
            if (barra_en(x1 + 0.2 * L, r.y1) && barra_en(x1 + 0.8 * L, r.y1)) {
                representantes++;
                EXPECT_FALSE(barra_en(x1 - 0.25, r.y1) || barra_en(x2 + 0.25, r.y1)) << r.y1;
            }
        EXPECT_EQ(representantes, 1);
        // the grouping line crosses every alignment of the grouping within
        // the bars' reach, and nothing of the bars is drawn 0.3 m beyond
        // the first and the last alignment
        const auto cruza = [&](double y) {
            for (double x = x1; x <= x2; x += 0.05)
                if (difiere(a, b, x, y, 0.03)) return true;
            return false;
        };
        for (const Barra &r : m) EXPECT_TRUE(cruza(r.y1 - 0.08)) << r.y1;
        // beyond it only where no other bar of the file lies (a neighbouring
        // grouping or a bar of its own is drawn there)
        const auto libre = [&](double y) {
            for (const Barra &o : barras) {
                if (o.grupo == g && g != 0) continue;
                const double ox1 = std::min(o.x1, o.x2), ox2 = std::max(o.x1, o.x2);
                if (std::fabs(o.y1 - y) < 0.15 && ox2 > x1 && ox1 < x2) return false;
            }
            return true;
        };
        if (libre(y1 - 0.3)) {
            EXPECT_FALSE(cruza(y1 - 0.3)) << y1;
        }
        if (libre(y2 + 0.3)) {
            EXPECT_FALSE(cruza(y2 + 0.3)) << y2;
        }
    }
    EXPECT_GT(solas + (int)grupos.size(), 0);
}

// The waffle floor (group 3) after the same calculation draws the bars of
// its own file, MA002.ALO, and none of the solid slab's MA001.ALO: the
// floors' mesh numbers run on across the job as the bar files do, so the
// waffle's first mesh is not taken for the job's first.
TEST_F(DibujoBarrasLosas, LaPlantaReticularDibujaLasBarrasDeSuPropioFichero)
{
    calcula_la_obra();
    if (HasFatalFailure()) return;
    const std::vector<Barra> propias = barras_superiores_x(2), ajenas = barras_superiores_x(1);
    ASSERT_FALSE(propias.empty()) << "the waffle hogs over its columns";
    ASSERT_FALSE(ajenas.empty());

    ResultadoSesion con = vista(3, {1, 6, 7});   // base labels off, bottom off, top on
    ASSERT_EQ(con.codigo, 0) << con.ficheros[ERRORES] << con.ficheros[MENSAJES];
    CapturaPlano a(con);
    ResultadoSesion sin = vista(3, {4});   // and the longitudinal bars off
    ASSERT_EQ(sin.codigo, 0) << sin.ficheros[ERRORES] << sin.ficheros[MENSAJES];
    CapturaPlano b(sin);
    ASSERT_TRUE(a.leida() && b.leida());

    // bar ink within the lane band above an alignment's axis y, at x
    const auto barra_en = [&](double x, double y) { return difiere(a, b, x, y - 0.035, 0.045); };
    // a grouping draws one of its alignments: each bar of no grouping, and
    // one alignment of each grouping, is inked at the middle of its reach
    std::map<int, std::vector<Barra>> grupos;
    int dibujadas = 0;
    for (const Barra &r : propias) {
        if (r.grupo != 0) {
            grupos[r.grupo].push_back(r);
            continue;
        }
        ASSERT_TRUE(a.dentro(r.x1, r.y1) && a.dentro(r.x2, r.y2));
        EXPECT_TRUE(barra_en(0.5 * (r.x1 + r.x2), r.y1)) << r.x1 << " " << r.x2 << " " << r.y1;
        dibujadas++;
    }
    for (const auto &[g, m] : grupos) {
        double x1 = 1e9, x2 = -1e9;
        for (const Barra &r : m) x1 = std::min({x1, r.x1, r.x2}), x2 = std::max({x2, r.x1, r.x2});
        int representantes = 0;
        for (const Barra &r : m) representantes += barra_en(0.5 * (x1 + x2), r.y1);
        EXPECT_GE(representantes, 1) << "agrupacion " << g;
        dibujadas++;
    }
    EXPECT_GT(dibujadas, 0);

    // where the solid slab's bars lie clear of every bar line and grouping
    // of the waffle's file, the waffle floor inks nothing
    double px1 = 1e9, px2 = -1e9, py1 = 1e9, py2 = -1e9;
    for (const Barra &r : propias) {
        px1 = std::min({px1, r.x1, r.x2}), px2 = std::max({px2, r.x1, r.x2});
        py1 = std::min({py1, r.y1, r.y2}), py2 = std::max({py2, r.y1, r.y2});
    }
    int comprobadas = 0;
    for (const Barra &r : ajenas) {
        const double x = 0.5 * (r.x1 + r.x2), y = r.y1;
        if (x > px1 - 0.3 && x < px2 + 0.3 && y > py1 - 0.3 && y < py2 + 0.3) continue;
        if (!a.dentro(x, y)) continue;
        EXPECT_FALSE(barra_en(x, y)) << "MA001.ALO's bar at " << x << " " << y;
        comprobadas++;
    }
    EXPECT_GT(comprobadas, 0) << "the solid slab's bars lie clear of the waffle's: " << px1 << " " << px2 << " "
                              << py1 << " " << py2;
}

// The batch floor plans ("/PLANOS_PLANTA:") of the calculated example take
// their slab reinforcement from PLANTA.PLT's first definition: with the
// definition's four reinforcement groups switched on, the solid slab's
// floor (group 2) carries the bars of its mesh on the bar layers of the
// floor plans' table (rows 39, 45, 51 and 57), in the plot file and on the
// same layers in the DXF (left for the independent audit when
// PRUEBA_AUDITORIA_DXF names a folder); with them off, neither file has a
// bar.  Exit code 0 each time.
TEST_F(DibujoBarrasLosas, LosPlanosEnLoteLlevanLasBarrasQuePideLaDefinicion)
{
    calcula_la_obra();
    if (HasFatalFailure()) return;
    const int FILAS[] = {39, 45, 51, 57};   // bottom and top along X, bottom and top across
    struct Hoja {
        int lineas = 0;
        std::map<int, int> porFila;
        std::vector<std::string> capas;   // the bar rows' layer names of the plot file
        std::string dxf;
    };
    const auto corre = [&](bool barras) {
        Hoja h;
        lista_planos_planta_t l = {};
        const int16_t idioma = Internacional.idioma;
        Internacional.idioma = 1;   // the drive's environment texts name the default set
        defplano_lista_defecto(&l);
        Internacional.idioma = idioma;
        defplano_planta_t &p = l.plano[0];
        p.armadura.con = p.aref_long_inf.con = p.aref_long_sup.con = p.aref_trans_inf.con = p.aref_trans_sup.con =
            barras ? CIERTO : FALSO;
        EXPECT_TRUE(defplano_graba_planta(&l));
        defplano_libera_planta(&l);
        std::filesystem::remove_all(unidad.en("PLANOS/LOTE"));
        GuionSesion g;
        g.clic_aceptar(5000).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        ResultadoSesion r = prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA,
                                                    {"EJEMPLO", "/PLANOS_PLANTA:\\PLANOS\\LOTE"}, {MENSAJES});
        EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
        const prueba_fpl_t f = prueba_lee_fpl("/PLANOS/LOTE/PLANTA02.FPL");
        EXPECT_TRUE(f.completo);
        for (int k : FILAS) {
            h.lineas += f.lineas_de(k);
            h.porFila[k] = f.lineas_de(k);
            if (f.capas.count(k) != 0) h.capas.push_back(f.capas.at(k));
        }
        h.dxf = UnidadPrueba::lee(unidad.en("PLANOS/LOTE/PLANTA02.DXF"));
        return h;
    };
    // the entities of the DXF on the layer named
    const auto en_capa = [](const std::string &dxf, const std::string &capa) {
        int n = 0;
        const std::string clave = "\r\n  8\r\n" + capa + "\r\n";
        for (size_t i = dxf.find("ENTITIES"); i != std::string::npos && (i = dxf.find(clave, i + 1)) != std::string::npos;)
            n++;
        return n;
    };

    const Hoja con = corre(true);
    EXPECT_GT(con.porFila.at(45), 0) << "the top bars along X, which the mesh's file holds";
    EXPECT_GT(con.lineas, 0);
    ASSERT_FALSE(con.capas.empty());
    int enDxf = 0;
    for (const std::string &c : con.capas) enDxf += en_capa(con.dxf, c);
    EXPECT_EQ(enDxf, con.lineas) << "the same bars on the same layers in the DXF";
    if (const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF"); carpeta != nullptr && carpeta[0] != 0) {
        const std::string base = std::string(carpeta) + "/DibujoBarrasLosas.PlantaConBarras";
        std::filesystem::copy_file(unidad.en("PLANOS/LOTE/PLANTA02.DXF"), base + ".dxf",
                                   std::filesystem::copy_options::overwrite_existing);
        // the entities of the ENTITIES section by type, a polyline's and an insert's parts counted in their owner
        std::map<std::string, int> tipos;
        std::istringstream in(con.dxf);
        std::string codigo, valor;
        bool entidades = false, dentro = false;
        while (std::getline(in, codigo) && std::getline(in, valor)) {
            if (!codigo.empty() && codigo.back() == '\r') codigo.pop_back();
            if (!valor.empty() && valor.back() == '\r') valor.pop_back();
            if (codigo.find_first_not_of(' ') == std::string::npos) continue;
            const int c = std::stoi(codigo);
            if (c == 2 && valor == "ENTITIES") entidades = true;
            if (!entidades || c != 0) continue;
            if (valor == "ENDSEC") break;
            if (valor == "SEQEND") dentro = false;
            else if (!dentro || (valor != "VERTEX" && valor != "ATTRIB")) {
                tipos[valor]++;
                dentro = valor == "POLYLINE" || valor == "INSERT";
            }
        }
        std::string j = "{\"cuentas\": {";
        for (const auto &[t, n] : tipos) j += (j.back() == '{' ? "\"" : ", \"") + t + "\": " + std::to_string(n);
        j += "}, \"capas\": [";
        for (size_t i = 0; i < con.capas.size(); i++) j += (i ? ", \"" : "\"") + con.capas[i] + "\"";
        std::ofstream(base + ".json", std::ios::binary) << j + "], \"muestras\": []}\n";
    }

    const Hoja sin = corre(false);
    EXPECT_EQ(sin.lineas, 0);
    int sinDxf = 0;
    for (const std::string &c : con.capas) sinDxf += en_capa(sin.dxf, c);
    EXPECT_EQ(sinDxf, 0);
}

}  // namespace
