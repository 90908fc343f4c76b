// The 3D view's picture written to DXF without its dialog, on a frame of
// element files written by the element writers, and read back: one layer
// a kind in the line modes, projected (2D) or of the model (3D), the
// hidden-surface picture on its own layer, the old file kept whole when the
// export stops, its folder cannot take a file or the disk fills while it
// is written; the names the export's
// dialog takes, and the end of a test run's pass in SOLIDO with its export.
// With PRUEBA_AUDITORIA_DXF naming a folder, each file written is left
// there with what a reader must find in it (its entity counts and layers),
// for the independent audit (output/tests/audita_dxf.py).
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "elemento.h"
#include "frbahinc.h"
#include "frlocel.h"
#include "frpilar.h"
#include "frtipos.h"
#include "velkfrnt.h"
#include "dlgdxf3d.h"
#include "velkstr.h"
#include "vis3d.h"
#include "vis3d_dxf.h"
#include "vis3d_ocultacion.h"
#include "vol_proy.h"
#include "vplan.h"

namespace {

const char *const DXF = "\\usr\\VELK\\PLANOS\\OBRA\\V3D.DXF";
const char *const DXF_LINUX = "usr/VELK/PLANOS/OBRA/V3D.DXF";

class Vista3D_Dxf : public PruebaSalidas {
protected:
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        prueba_escribe_catalogo_entorno(unidad, 2500, {{1626, "VIGAS:<1>"}, {1433, "PILARES"}});
    }
    void TearDown() override
    {
        vis3d_pon_en_parada(NULL);
        PruebaSalidas::TearDown();
    }
};

struct Entidad {
    std::string tipo, capa;
    std::map<int, double> valores;   // 10, 20, 30, 11, 21, 31
};

// The entities of the file's ENTITIES section, read back from its groups.
std::vector<Entidad> entidades(const std::string &texto)
{
    std::vector<Entidad> r;
    std::istringstream in(texto);
    std::string c, v;
    bool dentro = false;
    while (std::getline(in, c) && std::getline(in, v)) {
        if (!c.empty() && c.back() == '\r') c.pop_back();
        if (!v.empty() && v.back() == '\r') v.pop_back();
        const int codigo = std::stoi(c);
        if (codigo == 2 && v == "ENTITIES") dentro = true;
        if (!dentro) continue;
        if (codigo == 0 && v == "ENDSEC") break;
        if (codigo == 0) r.push_back({v, "", {}});
        else if (!r.empty() && codigo == 8) r.back().capa = v;
        else if (!r.empty() && codigo >= 10 && codigo <= 31) r.back().valores[codigo] = std::stod(v);
    }
    return r;
}

// The entity counts by kind, as a reader of the file counts them (a
// polyline's vertices and its end belong to it).
std::map<std::string, int> cuentas(const std::vector<Entidad> &e)
{
    std::map<std::string, int> c;
    for (const Entidad &x : e)
        if (x.tipo != "VERTEX" && x.tipo != "SEQEND") c[x.tipo]++;
    return c;
}

// Leaves the file at ruta_linux in the audit's folder as nombre.dxf, with
// its counts and the layers it must hold.
void para_la_auditoria(const UnidadPrueba &unidad, const char *ruta_linux, const char *nombre,
                       const std::map<std::string, int> &tipos, const std::vector<std::string> &capas)
{
    const char *carpeta = std::getenv("PRUEBA_AUDITORIA_DXF");
    if (carpeta == nullptr || carpeta[0] == 0) return;
    const std::string base = std::string(carpeta) + "/Vista3D." + nombre;
    std::filesystem::copy_file(unidad.en(ruta_linux), base + ".dxf", std::filesystem::copy_options::overwrite_existing);
    std::string j = "{\"cuentas\": {";
    bool primero = true;
    for (const auto &[k, n] : tipos) j += (primero ? "\"" : ", \"") + k + "\": " + std::to_string(n), primero = false;
    j += "}, \"capas\": [";
    primero = true;
    for (const std::string &c : capas) j += (primero ? "\"" : ", \"") + c + "\"", primero = false;
    j += "], \"muestras\": []}\n";
    std::ofstream(base + ".json") << j;
}

struct Escritor {
    FILE *f;
    std::vector<elemento_pos_t> pos;

    void graba(vars_locel_t *v, uint16_t tipo, void *registro)
    {
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(tipo);
        d.registro = registro;
        elemento_pos_t p{};
        EXPECT_EQ(elemento_graba_registro(f, v, &d, 1, FALSO, &p), CIERTO);
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
        locel_libera(v);
    }
    void viga(double x0, double x1, double z)
    {
        bahorzinc_t r{};
        r.tipo = 'R';
        r.xorg = x0, r.zorg = z, r.xext = x1, r.zext = z;
        r.E = 2.5e6, r.nu = 0.2, r.factRigidez = 1., r.factTor = 1.;
        r.def_a_cort = 'S';
        r.aplicar_empotramientos_a_matriz_rigidez = 'S';
        r.EmpOrg = r.EmpExt = 1.;
        r.b = 0.3, r.h = 0.5;
        r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 3; k++) fr_vars_anyade_nudo(v, k);
        graba(v, FR_BAHORZINC, &r);
    }
    void pilar(double x, double z0, double z1)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.zorg = z0, r.zext = z1;
        r.E = 2.5e6, r.nu = 0.2, r.PE = 2.5, r.factFlex = r.factTor = r.factAxil = 1.;
        r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = 1.;
        r.b = r.h = 0.4;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 4; k++) fr_vars_anyade_nudo(v, k);
        graba(v, FR_PILAR, &r);
    }
};

// A frame: two columns at x = 0 and 4 in two pieces each, the beam between
// their heads in two pieces.  Merged: two columns and one beam.
dlgvis3d_t *abre_portico(const UnidadPrueba &unidad)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    Escritor w{std::fopen(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT").c_str(), "wb"), {}};
    EXPECT_NE(w.f, nullptr);
    if (w.f == NULL) return NULL;
    w.pilar(0, 0, 1.5);
    w.pilar(0, 1.5, 3);
    w.pilar(4, 0, 1.5);
    w.pilar(4, 1.5, 3);
    w.viga(0, 2, 3);
    w.viga(2, 4, 3);
    std::fclose(w.f);
    elemento_graba_pos((uint32_t)w.pos.size(), w.pos.data());
    elemento_graba_nelem(0, NULL, (uint32_t)w.pos.size(), 0);
    const double lim[6] = {-0.2, -0.2, 0, 4.2, 0.2, 3};
    elemento_graba_limites(lim);
    front_t fr{};
    fr.NumVar = 36;
    fr.NumElem = (uint32_t)w.pos.size();
    fr.NumHip = 1;
    fr.campo_byte_1 = 8;
    fr_graba_param(&fr, FALSO, NULL);
    const uint32_t n = elemento_abre_ficheros();
    EXPECT_EQ(n, 6u);
    if (n == 0) return NULL;
    dlgvis3d_t *d = vis3d_crea(n, lim, lim + 3, 0);
    while (!vis3d_paso(d)) {
    }
    EXPECT_EQ(d->num_de_seleccionados, 6u);
    return d;
}

TEST_F(Vista3D_Dxf, LineasDeCadaTipoEnSuCapaProyectadasOEnEspacio)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    // 3D: the model's own segments, the columns on PILARES and the beams on
    // VIGAS (its ':' '<' '>' made '_')
    ASSERT_TRUE(vis3d_exporta_a(d, DXF, CIERTO));
    std::vector<Entidad> e = entidades(lee(DXF_LINUX));
    para_la_auditoria(unidad, DXF_LINUX, "LineasEn3D", cuentas(e), {"PILARES", "VIGAS__1_"});
    std::map<std::string, int> por_capa;
    std::set<std::vector<double>> pilares;
    for (const Entidad &x : e) {
        ASSERT_EQ(x.tipo, "LINE");
        por_capa[x.capa]++;
        if (x.capa == "PILARES")
            pilares.insert({x.valores.at(10), x.valores.at(20), x.valores.at(30), x.valores.at(11), x.valores.at(21),
                            x.valores.at(31)});
    }
    EXPECT_EQ(por_capa, (std::map<std::string, int>{{"PILARES", 4}, {"VIGAS__1_", 2}}));
    // the channel divides by its scale divisor, 100
    auto hay_linea = [&](double x0, double z0, double x1, double z1) {
        for (const std::vector<double> &p : pilares) {
            const double q[6] = {x0, 0, z0, x1, 0, z1}, r[6] = {x1, 0, z1, x0, 0, z0};
            bool igual_q = true, igual_r = true;
            for (int k = 0; k < 6; k++) {
                igual_q = igual_q && std::fabs(p[k] - q[k] / 100.0) < 1e-9;
                igual_r = igual_r && std::fabs(p[k] - r[k] / 100.0) < 1e-9;
            }
            if (igual_q || igual_r) return true;
        }
        return false;
    };
    for (double x : {0.0, 4.0})
        for (double z : {0.0, 1.5}) EXPECT_TRUE(hay_linea(x, z, x, z + 1.5)) << x << " " << z;
    // 2D: the same lines through the view, on the same layers, flat
    ASSERT_TRUE(vis3d_exporta_a(d, DXF, FALSO));
    e = entidades(lee(DXF_LINUX));
    ASSERT_EQ(e.size(), 6u);
    para_la_auditoria(unidad, DXF_LINUX, "LineasEn2D", cuentas(e), {"PILARES", "VIGAS__1_"});
    for (const Entidad &x : e) {
        EXPECT_TRUE(x.capa == "PILARES" || x.capa == "VIGAS__1_") << x.capa;
        EXPECT_EQ(x.valores.count(30) ? x.valores.at(30) : 0.0, 0.0);
    }
    // a column's foot at x = 0 projected as the view projects it
    double u, v;
    d->vista.transforma(0, 0, 0, &u, &v, NULL, NULL, NULL, 0);
    bool hallado = false;
    for (const Entidad &x : e)
        for (int k : {10, 11})
            hallado = hallado || (std::fabs(x.valores.at(k) - u / 100.0) < 1e-9 &&
                                  std::fabs(x.valores.at(k + 10) - v / 100.0) < 1e-9);
    EXPECT_TRUE(hallado);
    EXPECT_EQ(d->exportando, 0);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

TEST_F(Vista3D_Dxf, LaOcultacionVaEnSuCapaSiempreEnDosDimensiones)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    d->tipo_modelado = SOLIDO;   // not prepared: the export prepares it first
    ASSERT_TRUE(vis3d_exporta_a(d, DXF, CIERTO));
    EXPECT_EQ(d->ocultacion_calculada, 1);
    const std::vector<Entidad> e = entidades(lee(DXF_LINUX));
    ASSERT_FALSE(e.empty());
    for (const Entidad &x : e) {
        EXPECT_EQ(x.capa, VIS3D_CAPA_VOLUMENES);
        for (int k : {30, 31}) EXPECT_EQ(x.valores.count(k) ? x.valores.at(k) : 0.0, 0.0);
    }
    // one outline for each polygon of each visible surface: its contour and
    // each hole
    uint32_t piezas = 0;
    for (uint32_t i = 0; i < d->proyectados->num_de_objetos(); i++)
        for (uint32_t k = 0; k < d->proyectados->objeto(i).num_superficies(); k++)
            piezas += d->proyectados->objeto(i).superficie(k).num_poligonos();
    const std::map<std::string, int> c = cuentas(e);
    int total = 0;
    for (const auto &[tipo, n] : c) total += n;
    EXPECT_GT(piezas, 3u);
    EXPECT_EQ(total, (int)piezas);
    para_la_auditoria(unidad, DXF_LINUX, "Ocultacion", c, {VIS3D_CAPA_VOLUMENES});
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

void para_la_exportacion(dlgvis3d_t *d) { d->exportando = 0; }

TEST_F(Vista3D_Dxf, UnaParadaOUnaCarpetaSinSitioDejanElFicheroViejo)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    escribe(DXF_LINUX, "VIEJO");
    // stopped at its first check: nothing written
    vis3d_pon_en_parada(para_la_exportacion);
    EXPECT_FALSE(vis3d_exporta_a(d, DXF, FALSO));
    vis3d_pon_en_parada(NULL);
    EXPECT_EQ(lee(DXF_LINUX), "VIEJO");
    EXPECT_EQ(d->exportando, 0);
    // no temporary left beside it
    size_t ficheros = 0;
    for (const auto &f : std::filesystem::directory_iterator(unidad.en("usr/VELK/PLANOS/OBRA"))) {
        (void)f;
        ficheros++;
    }
    EXPECT_EQ(ficheros, 1u);
    // a folder that is a file: refused with the file's name, and nothing lost
    escribe("usr/VELK/PLANOS/OBRA/NOCARP", "X");
    const std::string caja = prueba_mensajes_test(
        unidad, [&] { EXPECT_FALSE(vis3d_exporta_a(d, "\\usr\\VELK\\PLANOS\\OBRA\\NOCARP\\V.DXF", FALSO)); });
    EXPECT_NE(caja.find("msg2465"), std::string::npos) << caja;
    EXPECT_EQ(lee("usr/VELK/PLANOS/OBRA/NOCARP"), "X");
    // and then it writes
    EXPECT_TRUE(vis3d_exporta_a(d, DXF, FALSO));
    EXPECT_EQ(entidades(lee(DXF_LINUX)).size(), 6u);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

// A disk that fills while the file is written: the process may write no
// more than 2 KB into any file (the kernel refuses the rest, as a full disk
// does; the probe of the folder still fits), so the export's file cannot be
// whole.  The export says so with the file and the reason, removes its
// temporary, keeps the old file and returns; with room again it writes.
TEST_F(Vista3D_Dxf, UnDiscoQueSeLlenaDejaElFicheroViejoYElProgramaSigue)
{
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    escribe(DXF_LINUX, "VIEJO");
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    void (*senyal)(int) = std::signal(SIGXFSZ, SIG_IGN);
    BOOL hecho = CIERTO;
    const std::string caja = prueba_mensajes_test(unidad, [&] {
        struct rlimit lleno = antes;
        lleno.rlim_cur = 2048;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lleno), 0);
        hecho = vis3d_exporta_a(d, DXF, FALSO);
        setrlimit(RLIMIT_FSIZE, &antes);
    });
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senyal);
    EXPECT_FALSE(hecho);
    EXPECT_NE(caja.find("msg2465"), std::string::npos) << caja;
    EXPECT_EQ(lee(DXF_LINUX), "VIEJO");
    EXPECT_EQ(d->exportando, 0);
    std::vector<std::string> ficheros;
    for (const auto &f : std::filesystem::directory_iterator(unidad.en("usr/VELK/PLANOS/OBRA")))
        ficheros.push_back(f.path().filename().string());
    EXPECT_EQ(ficheros, std::vector<std::string>{"V3D.DXF"});   // no temporary beside it
    EXPECT_TRUE(vis3d_exporta_a(d, DXF, FALSO));
    EXPECT_EQ(entidades(lee(DXF_LINUX)).size(), 6u);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

TEST(Vista3D_DxfCapas, NombresDeCapaLimpios)
{
    struct Caso {
        std::string texto, nombre;
    };
    const Caso casos[] = {
        {"VIGAS", "VIGAS"},
        {"a<b>c/d\\e\"f:g;h?i*j|k=l'm", "a_b_c_d_e_f_g_h_i_j_k_l_m"},
        {"tab\tfin\x01", "tab_fin_"},
        {std::string(300, 'x'), std::string(255, 'x')},
        {"", ""},
    };
    for (const Caso &c : casos) {
        char nombre[400];
        vis3d_nombre_capa(c.texto.c_str(), nombre, sizeof nombre);
        EXPECT_EQ(std::string(nombre), c.nombre) << c.texto;
    }
    char corto[4];
    vis3d_nombre_capa("VIGAS", corto, sizeof corto);
    EXPECT_EQ(std::string(corto), "VIG");
}

// The file names the export's dialog takes: a file in folders that exist or
// are made (made then), never a folder alone or a path through a file
// (ENTORNO 665 with the text typed).
TEST_F(Vista3D_Dxf, ElNombreDelFicheroSeCompruebaAntesDeTomarlo)
{
    escribe("usr/VELK/PLANOS/OBRA/NOCARP", "X");
    struct Caso {
        const char *texto;
        bool tomado;
        const char *caja;   // a box that must be shown, or nullptr
    } casos[] = {
        {"\\usr\\VELK\\PLANOS\\OBRA\\VISTA.DXF", true, nullptr},
        {"\\usr\\VELK\\PLANOS\\NUEVA\\OTRA\\V.DXF", true, nullptr},   // its folders made
        {"\\usr\\VELK\\PLANOS\\OBRA\\", false, "msg665"},            // a folder alone
        {"\\usr\\VELK\\PLANOS\\OBRA\\NOCARP\\V.DXF", false, "msg665"},  // through a file
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        char *nombre = NULL;
        const std::string cajas = prueba_mensajes_test(unidad, [&] { nombre = dlgdxf3d_nombre_valido(c.texto); });
        EXPECT_EQ(nombre != NULL, c.tomado) << cajas;
        if (nombre != NULL) {
            EXPECT_STREQ(nombre, c.texto);
            cad_libera(nombre);
        }
        if (c.caja != nullptr) EXPECT_NE(cajas.find(c.caja), std::string::npos) << cajas;
        else EXPECT_EQ(cajas.find("msg665"), std::string::npos) << cajas;
    }
    EXPECT_TRUE(std::filesystem::is_directory(unidad.en("usr/VELK/PLANOS/NUEVA/OTRA")));
    EXPECT_EQ(lee("usr/VELK/PLANOS/OBRA/NOCARP"), "X");
    EXPECT_EQ(dlgdxf3d_nombre_valido(NULL), nullptr);
}

// A test run's pass of a view opened to export ends in SOLIDO: prepared, and
// its picture written to the test file, every entity on the hidden-surface
// layer.
TEST_F(Vista3D_Dxf, LaPasadaDePruebaTerminaEnSolidoYExporta)
{
    unidad.pon("VELKTEST", "1");
    dlgvis3d_t *d = abre_portico(unidad);
    ASSERT_NE(d, nullptr);
    d->exportar_en_prueba = 1;
    ASSERT_EQ(d->tipo_modelado, ESQUEMA);
    vis3d_fin_de_pasada_en_prueba(d);
    EXPECT_EQ(d->tipo_modelado, SOLIDO);
    EXPECT_EQ(d->ocultacion_calculada, 1);
    EXPECT_EQ(d->exportando, 0);
    const std::vector<Entidad> e = entidades(lee("CAD/DXF/FRONTEST/TESTOCUL.DXF"));
    ASSERT_FALSE(e.empty());
    for (const Entidad &x : e) EXPECT_EQ(x.capa, VIS3D_CAPA_VOLUMENES);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

}   // namespace
