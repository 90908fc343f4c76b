// The punching step run as the drivers run it, on a test drive from
// hand-written inputs (the mesh list, the job slab header, LS.pnz, the MA
// files): a run that ends 0 with a new punching file the floor program's
// reader opens, the .CON listing of the slabs read and skipped, and a table
// of refusals that end 4 naming their cause with the job's punching file
// left byte for byte as it was.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "armlosas.h"
#include "datmater.h"
#include "fpunz.h"
#include "leyfich.h"
#include "losaley.h"
#include "losals.h"
#include "prueba_informes.h"
#include "prueba_ma.h"
#include "prueba_pnz.h"
#include "prueba_sesion.h"
#include "tabarmlo.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"
#include "lpejecuta.h"
#include "paso.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace prueba_pnz;

const char *const OBRA = "\\OBRAS\\PUNZ";
const unsigned NX = 41;   // nodes a side: a 10 m x 10 m grid of 0.25 m cells

// A slab on the grid of registro_malla: node j NX + i at plan (0.25 i, 0.25 j).
Losa losa_en_rejilla()
{
    Losa l;
    l.finNudos = NX * NX;
    l.colMax = l.filaMax = (int16_t)NX;
    return l;
}

struct Corrida {
    int codigo;
    std::string motivo;   // QUELLIN.ERR
};

class Quellin : public PruebaCatalogo {
public:
    int norma = 1;
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        ASSERT_FALSE(unidad.copia_config(VELK_UNIDAD_CONSTRUIDA));
        conf_lee_internacional(NULL);
        norma = Internacional.norma;
        vdir_crea_directorios_de_fichero(OBRA);
    }
    void escribe_ls(const char *ext, const std::string &b)
    {
        char *ruta = lc_nombre_fichero_ls(OBRA, ext);
        vdir_crea_directorios_de_fichero(ruta);
        FILE *f = lc_fopen_sin_control(ruta, "wb");
        cad_libera(ruta);
        ASSERT_NE(f, nullptr);
        fwrite(b.data(), 1, b.size(), f);
        fclose(f);
    }
    // Mesh 1: a flat slab with a column and one not reinforced, both
    // calculated, and a third panel not calculated; mesh 2 not reinforced,
    // one calculated slab.
    void entradas(int rearmar = 0)
    {
        MallaLista m1;
        m1.losas = {LosaLista{}, LosaLista{}, LosaLista{0, 0.25, 'U', 0, 0}};
        m1.losas[1].se_arma = 0;
        MallaLista m2;
        m2.armar = 0;
        lista = armmall({m1, m2}, norma, rearmar);
        Losa a = losa_en_rejilla();
        a.contornos = {rectangulo(0.0, 0.0, 10.0, 10.0, 'E'), hueco(4.8, 4.8, 5.2, 5.2, 'P')};   // edge, column
        const CabeceraLs c = cabecera_ls((unsigned)norma, {"SSN", "S"}, {registro_malla(0, a, NX, NX), registro_malla(1, a, NX, NX)});
        ali = c.ali, idx = c.idx;
        malla_.grupo = 0;
        malla_.losas = {a, a};
        malla_.losas[1].numero = 1;
        Losa b = a;
        b.numero = 2;
        pnz = fichero({malla_, Malla{0, {b}}}, (uint16_t)norma);
        maLosas = 2;
    }
    void escribe_todo()
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ARMMALL.TMP"), lista);
        escribe_ls("ali", ali);
        escribe_ls("idx", idx);
        escribe_ls("pnz", pnz);
        escribe_ls("env", env.empty() ? std::string((size_t)NX * NX * 24, '\0') : env);
        escribe_ls("cua", cua.empty() ? std::string((size_t)NX * NX * 16, '\0') : cua);
        ASSERT_TRUE(prueba_graba_ma(OBRA, 1, maLosas));
    }
    std::filesystem::path punz() const
    {
        char *r = fpunz_nombre_fichero(OBRA, FALSO);
        const std::filesystem::path p = prueba_ruta_en_unidad(unidad, r);
        cad_libera(r);
        return p;
    }
    // Slab 0 of mesh 1 changed, LS.pnz written again.
    void losa_0(void (*cambia)(Losa *))
    {
        Losa b = malla_.losas[0];
        b.numero = 2;
        cambia(&malla_.losas[0]);
        pnz = fichero({malla_, Malla{0, {b}}}, (uint16_t)norma);
    }
    Corrida corre(const std::vector<std::string> &entorno = {})
    {
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/QUELLIN.ERR"));
        EntornoPrueba e("VELKTEST", "1");
        std::vector<std::unique_ptr<EntornoPrueba>> otras;
        for (const std::string &v : entorno) otras.push_back(std::make_unique<EntornoPrueba>(v, "1"));
        const ResultadoSesion r = prueba_ejecuta_programa(unidad, QUELLIN_PROGRAMA, {OBRA}, {});
        const auto err = unidad.en("usr/VELK/TEMPORAL/QUELLIN.ERR");
        return {r.codigo, std::filesystem::exists(err) ? UnidadPrueba::lee(err) : ""};
    }
public:
    std::string lista, ali, idx, pnz, env, cua;
    Malla malla_;
    int maLosas = 2;
};

TEST_F(Quellin, AcabaBienConUnFicheroDePunzonamientoNuevo)
{
    entradas();
    escribe_todo();
    const Corrida c = corre();
    ASSERT_EQ(c.codigo, 0) << c.motivo;
    ASSERT_TRUE(std::filesystem::exists(punz()));
    int n = 0;
    ASSERT_TRUE(fpunz_abre_fichero(OBRA, &n, 'L'));
    EXPECT_EQ(n, 3);
    int grupos = -1;
    EXPECT_TRUE(fpunz_selecciona_losa(1, 'L', &grupos));   // the punched slab, started
    EXPECT_EQ(grupos, 0);
    fpunz_cierra_fichero();
    // The listing: the slab read, the one not reinforced and mesh 2's
    // skipped.  The first band is half the effective depth, 0.25 - 0.025 -
    // 0.010 = 0.215 m, in whole centimetres: 0.10 m.
    const std::string con = UnidadPrueba::lee(unidad.en("cad/debug/PUNZ/PUNZ.CON"));
    EXPECT_EQ(con.find("3\t; Numero total de losas\r\n2\t; Losa 0, 2 contornos\r\n0.1\t; canto\r\n"), 0u) << con;
    EXPECT_NE(con.find("0\t; Losa 1, se salta\r\n0\t; Losa 2, se salta\r\n"), std::string::npos) << con;
}

TEST_F(Quellin, RearmarSinFicheroEmpiezaUnoYConFicheroLoReescribe)
{
    entradas(1);
    escribe_todo();
    ASSERT_EQ(corre().codigo, 0);
    ASSERT_TRUE(std::filesystem::exists(punz()));
    const std::string antes = UnidadPrueba::lee(punz());
    ASSERT_EQ(corre().codigo, 0);
    EXPECT_EQ(UnidadPrueba::lee(punz()).size(), antes.size());   // rewritten in place, not grown
}

TEST_F(Quellin, InformeDeTresMallasArmadas)
{
    MallaLista m;
    m.losas = {LosaLista{}};
    lista = armmall({m, m, m}, norma, 0);
    const Losa rej = losa_en_rejilla();
    const CabeceraLs c = cabecera_ls((unsigned)norma, {"S", "S", "S"},
                                     {registro_malla(0, rej, NX, NX), registro_malla(1, rej, NX, NX), registro_malla(2, rej, NX, NX)});
    ali = c.ali, idx = c.idx;
    std::vector<Malla> mallas;
    for (uint16_t k = 0; k < 3; k++) {
        Losa a = rej;
        a.numero = k;
        a.contornos = {rectangulo(0.0, 0.0, 10.0, 10.0, 'E'), hueco(4.8, 4.8, 5.2, 5.2, 'P')};   // edge, column
        mallas.push_back(Malla{0, {a}});
    }
    pnz = fichero(mallas, (uint16_t)norma);
    maLosas = 1;
    escribe_todo();
    ASSERT_TRUE(prueba_graba_ma(OBRA, 2, 1));
    ASSERT_TRUE(prueba_graba_ma(OBRA, 3, 1));
    const Corrida r = corre({"INFOPUNZ"});
    ASSERT_EQ(r.codigo, 0) << r.motivo;
    // The first mesh's report ends in 002, the second's in 003, the third's
    // stays in the live file; all in the job's debug folder.
    const auto d = unidad.en("cad/debug/PUNZ");
    struct {
        const char *fichero;
        const char *linea;
    } informes[] = {{"infopunz.002", "Malla 1 (1), losa 1 de 1: superficie 1"},
                    {"infopunz.003", "Malla 2 (2), losa 1 de 1: superficie 1"},
                    {"infopunz.lst", "Malla 3 (3), losa 1 de 1: superficie 1"}};
    for (auto &k : informes) {
        ASSERT_TRUE(std::filesystem::exists(d / k.fichero)) << k.fichero;
        const std::string t = UnidadPrueba::lee(d / k.fichero);
        EXPECT_NE(t.find(k.linea), std::string::npos) << k.fichero << ": " << t.substr(0, 200);
    }
    EXPECT_EQ(UnidadPrueba::lee(d / "infopunz.002").find("Malla 2 ("), std::string::npos);
}

TEST_F(Quellin, RechazosQueDejanElFicheroComoEstaba)
{
    struct Caso {
        const char *que;
        void (*cambia)(Quellin *);
        const char *motivo;
    } casos[] = {
        {"rearmar 2", [](Quellin *q) { q->lista.replace(q->lista.find("\n1\n1 ; Malla"), 3, "\n2\n"); },
         "rearmar: 2 is neither 0 nor 1"},
        {"norma de LS.pnz", [](Quellin *q) { q->pnz[4] = (char)(q->norma == 1 ? 2 : 1); }, "calculado con la norma"},
        {"LS.pnz de otra obra", [](Quellin *q) { q->pnz[6] = 4; }, "son de obras distintas"},
        {"losa que salta una", [](Quellin *q) { q->malla_.losas[1].numero = 2; q->pnz = fichero({q->malla_, Malla{0, {q->malla_.losas[1]}}}, (uint16_t)q->norma); },
         "la losa 2 sigue a la 0"},
        {"MA de otra cuenta", [](Quellin *q) { q->maLosas = 3; }, "tiene 3 losas y la lista de mallas 2 de calculo"},
        {"banda de 0 cm", [](Quellin *q) { q->lista.replace(q->lista.find("0.25000000 ; Canto"), 10, "0.03000000"); },
         "da una distancia de 0 cm"},
        {"sin FIN", [](Quellin *q) { q->lista.erase(q->lista.rfind("FIN")); }, "end marker"},
        {"hormigon fuera de los materiales", [](Quellin *q) { q->losa_0([](Losa *l) { l->hormigon = 99; }); },
         "el hormigon 99 no esta en los materiales"},
        {"nudo sin alineacion", [](Quellin *q) { q->losa_0([](Losa *l) { l->finNudos = NX * NX + 5; }); },
         "un nudo de la losa no esta en ninguna alineacion"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.que);
        entradas(1);
        k.cambia(this);
        escribe_todo();
        // The job's punching file of an earlier run, with one group laid.
        int n = 3;
        ASSERT_TRUE(fpunz_abre_fichero(OBRA, &n, 'E'));
        ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', nullptr));
        ASSERT_TRUE(fpunz_nuevo_elemento(1));
        ASSERT_TRUE(fpunz_anyade_barra(1, 2, 5.0, 5.0));
        fpunz_cierra_fichero();
        const std::string antes = UnidadPrueba::lee(punz());
        const Corrida c = corre();
        EXPECT_EQ(c.codigo, 4);
        EXPECT_NE(c.motivo.find(k.motivo), std::string::npos) << c.motivo;
        EXPECT_EQ(UnidadPrueba::lee(punz()), antes);
    }
}

// ---- the check from the slab results, on a square column of 0.40 m at
// the centre of the grid (5, 5), clockwise as the slab model writes a
// column standing in the slab, under a uniform shear field.
//
// By hand, EHE-08 46.3 (code 1, HA-25, B 400 S): h 0.25, top cover 2.5 cm
// and the base bars of 10 mm, so d = 0.25 - 0.025 - 0.010 = 0.215 m; the
// top steel 30 and 40 cm2/m, rho_l = sqrt(30 x 40) / 2150 = 0.016112;
// xi = 1 + sqrt(200 / 215) = 1.96449; tau_rd = 0.12 xi (100 rho_l 25)^(1/3)
// = 0.80794 N/mm2 (above the minimum 0.05 xi^1.5 5 = 0.6884), so the
// concrete carries tau_rd d = 173.71 kN/m = 17.713 t/m round the column,
// against the effective shear beta Fsd, beta 1.15 at an interior column,
// 1.40 at an edge and 1.50 at a corner.  The lines of bars lie off the
// column's face at 0.5 d = 0.1075, 0.10 m in whole centimetres, and then
// every 0.75 d = 0.161, 0.16 m (EHE-08 46.5).
const double D = 0.215;
double tau_rd()
{
    const double rho = std::sqrt(30.0 * 40.0) / 2150.0, xi = 1 + std::sqrt(200.0 / 215.0);
    return 0.12 * xi * std::cbrt(100 * rho * 25);
}
double resistencia_t_m() { return tau_rd() * 1000 * D / 9.80665; }

struct Barra {
    double x, y;
    int indDiam;
};
// The groups of slab n (from 1) of the job's punching file.
std::vector<std::vector<Barra>> grupos_losa(int n)
{
    std::vector<std::vector<Barra>> g;
    int losas = 0, numGrupos = 0;
    if (!fpunz_abre_fichero(OBRA, &losas, 'L')) return g;
    if (fpunz_selecciona_losa(n, 'L', &numGrupos) && numGrupos > 0) {
        std::vector<fpunz_grupo_t> grupos((size_t)numGrupos);
        if (fpunz_lee_grupos(grupos.data(), numGrupos)) {
            for (int k = 0; k < numGrupos; k++) {
                fpunz_elemento_t *lista = nullptr;
                int num = 0;
                std::vector<Barra> b;
                if (fpunz_lee_elementos(grupos.data(), k + 1, &lista, &num, nullptr))
                    for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) b.push_back({e->x, e->y, e->indDiam});
                fpunz_libera_elementos(lista);
                g.push_back(b);
            }
        }
    }
    fpunz_cierra_fichero();
    return g;
}
// Distance of a plan point from the column's outline.
double del_pilar(double x, double y)
{
    return std::hypot(std::max(std::fabs(x - 5) - 0.2, 0.0), std::max(std::fabs(y - 5) - 0.2, 0.0));
}

// Every file under the job's folder, by its path, with its bytes.
std::map<std::string, std::string> ficheros_de(const std::filesystem::path &carpeta)
{
    std::map<std::string, std::string> r;
    for (const auto &e : std::filesystem::recursive_directory_iterator(carpeta))
        if (e.is_regular_file()) r[e.path().string()] = UnidadPrueba::lee(e.path());
    return r;
}

// A run killed (SIGKILL) while it checks the fourth of six reinforced
// slabs, each a column under 1.5 times the concrete's resistance, after it
// has laid the first three into its output: the job's files, the punching
// file with the user's item among them, are byte for byte as before; what
// the killed run leaves is at most its output's temporary, which the next
// run writes over; and that next run ends well and lays every slab.
TEST_F(Quellin, UnaCorridaMatadaTrasSuTerceraLosaDejaLaObraComoEstaba)
{
    MallaLista m;
    m.losas.assign(6, LosaLista{});
    lista = armmall({m}, norma, 1);
    Losa a = losa_en_rejilla();
    a.contornos = {rectangulo(0.0, 0.0, 10.0, 10.0, 'E'), hueco(4.8, 4.8, 5.2, 5.2, 'P')};
    const CabeceraLs c = cabecera_ls((unsigned)norma, {"SSSSSS"}, {registro_malla(0, a, NX, NX)});
    ali = c.ali, idx = c.idx;
    Malla malla{0, {}};
    for (uint16_t k = 0; k < 6; k++) {
        a.numero = k;
        malla.losas.push_back(a);
    }
    pnz = fichero({malla}, (uint16_t)norma);
    std::vector<std::vector<float>> e, q;
    for (unsigned n = 0; n < NX * NX; n++) {
        const double v = 1.5 * resistencia_t_m();
        e.push_back({0, 0, 0, 0, (float)(0.6 * v), (float)(0.8 * v)});
        q.push_back({0, 0, -30, -40});
    }
    env = ls_env(e);
    cua = ls_cua(q);
    maLosas = 6;
    escribe_todo();
    int n = 6;
    ASSERT_TRUE(fpunz_abre_fichero(OBRA, &n, 'E'));
    ASSERT_TRUE(fpunz_selecciona_losa(2, 'E', nullptr));
    ASSERT_TRUE(fpunz_nuevo_elemento(1));
    ASSERT_TRUE(fpunz_anyade_barra(1, 7, 2.0, 2.0));
    fpunz_cierra_fichero();
    const std::filesystem::path obra = prueba_ruta_en_unidad(unidad, "\\OBRAS");
    const std::map<std::string, std::string> antes = ficheros_de(obra);
    ASSERT_TRUE(antes.count(punz().string()));

    std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/QUELLIN.ERR"));
    EntornoPrueba prueba("VELKTEST", "1"), ventanas("VELK_VENTANAS", "headless");
    const std::string programa = QUELLIN_PROGRAMA;
    const std::string raiz = unidad.en("").string();
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        dup2(tubo[1], 1);
        close(tubo[0]);
        close(tubo[1]);
        if (chdir(raiz.c_str()) != 0) _exit(127);
        execl(programa.c_str(), "quellin", OBRA, (char *)nullptr);
        _exit(127);
    }
    close(tubo[1]);
    FILE *salida = fdopen(tubo[0], "r");
    std::string leido;
    bool matado = false;
    char linea[1024];
    while (fgets(linea, sizeof linea, salida) != nullptr) {
        leido += linea;
        if (strstr(linea, "losa 4 de 6") != nullptr) {   // three slabs done
            kill(hijo, SIGKILL);
            matado = true;
            break;
        }
    }
    fclose(salida);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(matado) << leido;
    ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL) << leido;
    EXPECT_NE(leido.find("losa 3 de 6: superficie 2"), std::string::npos) << leido;   // the third one checked

    const std::map<std::string, std::string> despues = ficheros_de(obra);
    for (const auto &[ruta, bytes] : antes) {
        ASSERT_TRUE(despues.count(ruta)) << ruta;
        EXPECT_TRUE(despues.at(ruta) == bytes) << ruta;
    }
    for (const auto &[ruta, bytes] : despues)
        if (!antes.count(ruta)) {
            EXPECT_NE(ruta.find(".~"), std::string::npos) << ruta;   // the output's temporary
        }
    const std::vector<std::vector<Barra>> suya = grupos_losa(2);
    ASSERT_EQ(suya.size(), 1u);
    EXPECT_EQ(suya[0][0].indDiam, 7);

    const Corrida otra = corre();
    ASSERT_EQ(otra.codigo, 0) << otra.motivo;
    for (int k = 1; k <= 6; k++) EXPECT_FALSE(grupos_losa(k).empty()) << k;
    for (const auto &g : grupos_losa(2))
        for (const Barra &b : g) EXPECT_NE(b.indDiam, 7);
}

// The step's two ends as death tests of the frame's own entry, run in this
// process: 0 after a run that writes the punching file, 4 with the reason
// on the error stream after a refusal (an LS.pnz of another design code),
// the file then as the good run left it.
TEST_F(Quellin, TerminaConCeroOConCuatro)
{
    GTEST_FLAG_SET(death_test_style, "fast");   // the child on this test's drive
    static const paso_programa_t programa = {"quellin", 0};
    char a0[] = "quellin", a1[] = "\\OBRAS\\PUNZ";
    char *argv[] = {a0, a1, nullptr};
    entradas();
    escribe_todo();
    EntornoPrueba prueba("VELKTEST", "1");
    const std::filesystem::path antes = std::filesystem::current_path();
    std::filesystem::current_path(unidad.en(""));
    EXPECT_EXIT(exit(paso_main(2, argv, &programa, lp_ejecuta)), testing::ExitedWithCode(0), "");
    const bool hay = std::filesystem::exists(punz());
    const std::string bien = hay ? UnidadPrueba::lee(punz()) : "";
    pnz[4] = (char)(norma == 1 ? 2 : 1);
    escribe_ls("pnz", pnz);
    EXPECT_EXIT(exit(paso_main(2, argv, &programa, lp_ejecuta)), testing::ExitedWithCode(4), "calculado con la norma");
    std::filesystem::current_path(antes);
    ASSERT_TRUE(hay);
    EXPECT_EQ(UnidadPrueba::lee(punz()), bien);
}

class QuellinColumna : public Quellin {
public:
    // veces: the field a multiple of the concrete's resistance; within 1 m
    // of the slab's edge cercaDelBorde times it instead, when given.
    void columna(double veces, bool conHueco = false, char borde = 'H', bool conPilar = true,
                 double cercaDelBorde = 0)
    {
        entradas();
        Losa a = losa_en_rejilla();
        // The slab's free edge, counter-clockwise (of hole sides, or of edge
        // sides as the slab model writes it): no perimeter; the column
        // inside it.
        a.contornos = {rectangulo(0.0, 0.0, 10.0, 10.0, borde)};
        if (conPilar) a.contornos.push_back(hueco(4.8, 4.8, 5.2, 5.2, 'P'));
        if (conHueco) a.contornos.push_back(hueco(5.5, 4.85, 5.8, 5.15));
        malla_.losas[0] = a;
        Losa b = a;
        b.numero = 2;
        pnz = fichero({malla_, Malla{0, {b}}}, (uint16_t)norma);
        std::vector<std::vector<float>> e, c;
        for (unsigned n = 0; n < NX * NX; n++) {
            const double x = 0.25 * (n % NX), y = 0.25 * (n / NX);
            const bool borde = std::min(std::min(x, 10 - x), std::min(y, 10 - y)) < 1.0;
            const double q = (cercaDelBorde > 0 && borde ? cercaDelBorde : veces) * resistencia_t_m();   // Qx 0.6 q, Qy 0.8 q
            e.push_back({0, 0, 0, 0, (float)(0.6 * q), (float)(0.8 * q)});
            c.push_back({0, 0, -30, -40});
        }
        env = ls_env(e);
        cua = ls_cua(c);
        escribe_todo();
    }
    Corrida corre_con_salida(std::string *salida)
    {
        testing::internal::CaptureStdout();
        const Corrida c = corre();
        *salida = testing::internal::GetCapturedStdout();
        return c;
    }
};

// 0.85 times: 1.15 x 0.85 = 0.98 of the resistance, no bars.
TEST_F(QuellinColumna, BajoLaResistenciaDelHormigonNoHayArmadura)
{
    columna(0.85);
    std::string salida;
    const Corrida c = corre_con_salida(&salida);
    ASSERT_EQ(c.codigo, 0) << c.motivo << salida;
    EXPECT_TRUE(grupos_losa(1).empty());
    EXPECT_EQ(salida.find("Error:"), std::string::npos) << salida;
    EXPECT_EQ(c.motivo, "") << "nothing for the run record";
}

// At 1.5 times the concrete's resistance the first line needs, by EHE-08
// 46.4.1, Asw = (1.15 x 1.5 - 0.75) tau_rd d u sr / (1.5 d fyd) with sr the
// step between surfaces, 0.16 m, and fyd = 400 / 1.15: 241.5 mm2 a metre
// of perimeter, on a perimeter at 0.10 m of at least 4 x 0.40 + 2 pi 0.10
// = 2.228 m.  The bars go every floor(0.215 x 0.75 x 100) / 100 = 0.16 m:
// each needs 38.6 mm2, and the table's first diameter, 8 mm (50.3 mm2),
// carries it.
TEST_F(QuellinColumna, LaPrimeraLineaLlevaElAswDeLaNorma)
{
    columna(1.5);
    std::string salida;
    const Corrida c = corre_con_salida(&salida);
    ASSERT_EQ(c.codigo, 0) << c.motivo << salida;
    const std::vector<std::vector<Barra>> g = grupos_losa(1);
    ASSERT_FALSE(g.empty());
    const std::vector<Barra> &linea = g[0];
    const double asw = (1.15 * 1.5 - 0.75) * tau_rd() * D * 0.16 / (1.5 * D * 400 / 1.15) * 1e6;   // mm2/m
    EXPECT_NEAR(asw, 241.5, 0.2);
    EXPECT_LT(asw * 0.16, M_PI * 8 * 8 / 4);
    EXPECT_GE((int)linea.size(), (int)std::ceil(2.228 / 0.16));
    double area = 0;
    for (const Barra &b : linea) {
        EXPECT_EQ(b.indDiam, 1) << b.x << ", " << b.y;   // 8 mm, index 1 of the series
        const double r = del_pilar(b.x, b.y);
        EXPECT_GE(r, 0.10 - 0.002) << b.x << ", " << b.y;
        EXPECT_LE(r, 0.10 * std::sqrt(2.0) + 0.002) << b.x << ", " << b.y;
        area += M_PI * 8 * 8 / 4;
    }
    EXPECT_GE(area, asw * 2.228);
    // Every later line lies further out, 0.16 m beyond the one before; the
    // slab not reinforced has nothing.
    ASSERT_GE(g.size(), 2u);
    for (size_t k = 1; k < g.size(); k++)
        for (const Barra &b : g[k]) {
            EXPECT_GE(del_pilar(b.x, b.y), 0.10 + 0.16 * (double)k - 0.002) << k << ": " << b.x << ", " << b.y;
            EXPECT_LE(del_pilar(b.x, b.y), (0.10 + 0.16 * (double)k) * std::sqrt(2.0) + 0.002) << k;
        }
    EXPECT_TRUE(grupos_losa(2).empty());
    EXPECT_EQ(salida.find("Error:"), std::string::npos) << salida;
}

// At 6 times, the effective shear through the first surface (1.15 x 6 x
// 173.71 kN/m over at least 2.228 m, 2,670 kN) over the column's own
// perimeter u0 d = 1.60 x 0.215 gives 7.8 N/mm2, beyond EHE-08 46.5's
// 0.3 fcd = 5.0: the column's
// face fails, its line is written with index 255 and said, and the run
// still ends well so that the later steps go on.
TEST_F(QuellinColumna, LaCaraDelSoporteQueFallaSeDiceYSeDibujaComoLinea)
{
    columna(6.0);
    std::string salida;
    const Corrida c = corre_con_salida(&salida);
    ASSERT_EQ(c.codigo, 0) << c.motivo << salida;
    EXPECT_GT(1.15 * 6.0 * tau_rd() * 2.228 / 1.60, 0.3 * 25 / 1.5);
    const std::vector<std::vector<Barra>> g = grupos_losa(1);
    ASSERT_FALSE(g.empty());
    ASSERT_FALSE(g[0].empty());
    for (const Barra &b : g[0]) EXPECT_EQ(b.indDiam, 255);
    EXPECT_NE(salida.find("Error: malla 1, losa 1, superficie 1: la cara del soporte no resiste el punzonamiento"),
              std::string::npos)
        << salida;
    EXPECT_NE(salida.find("tramos de punzonamiento sin armadura posible"), std::string::npos) << salida;
    // the lines in the error list, the count left for the driver's run record
    const std::string lista = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/ERR_TEST.LST"));
    EXPECT_NE(lista.find("\"Error: malla 1, losa 1, superficie 1: la cara del soporte no resiste el punzonamiento"),
              std::string::npos)
        << lista;
    EXPECT_NE(c.motivo.find("tramos de punzonamiento sin armadura posible"), std::string::npos) << c.motivo;
}

// The slab's outer edge as the slab model writes it, of edge sides, under
// a shear of twice the concrete's resistance within 1 m of it and half of
// it elsewhere: a free edge is no punching perimeter (EHE-08 46.2, ACI
// 318-19 22.6.4), so nothing is laid along it (the column needs nothing);
// and a slab with no column in it gets nothing, the run ending well.
TEST_F(QuellinColumna, ElBordeDeLaLosaNoEsPerimetro)
{
    for (bool conPilar : {true, false}) {
        SCOPED_TRACE(conPilar);
        columna(0.5, false, 'E', conPilar, 2.0);
        std::string salida;
        const Corrida c = corre_con_salida(&salida);
        ASSERT_EQ(c.codigo, 0) << c.motivo << salida;
        EXPECT_TRUE(grupos_losa(1).empty());
        EXPECT_EQ(salida.find("Error:"), std::string::npos) << salida;
    }
}

// A 0.30 m x 0.30 m hole 0.30 m off the column's right face (1.4 d, within
// EHE-08 46.2's 6 d): the stretch of the first line between the lines from
// the column's centre tangent to the hole, |y - 5| <= 0.15 / 0.50 (x - 5),
// is no perimeter and gets no bar; the rest of the line keeps its bars.
TEST_F(QuellinColumna, JuntoAUnHuecoSuSombraNoLlevaBarras)
{
    columna(1.5, true);
    std::string salida;
    const Corrida c = corre_con_salida(&salida);
    ASSERT_EQ(c.codigo, 0) << c.motivo << salida;
    int primeraLinea = 0, derecha = 0;
    for (const std::vector<Barra> &g : grupos_losa(1))
        for (const Barra &b : g) {
            if (del_pilar(b.x, b.y) > 0.10 * std::sqrt(2.0) + 0.002) continue;   // a later line
            primeraLinea++;
            if (b.x > 5.2) {
                derecha++;
                EXPECT_GT(std::fabs(b.y - 5), 0.3 * (b.x - 5) - 0.01) << b.x << ", " << b.y;
            }
        }
    EXPECT_GE(primeraLinea, (int)std::ceil((2.228 - 2 * 0.30 * 0.3) / 0.16) - 2);
    EXPECT_GT(derecha, 0);
}

// A 0.40 m column standing on the slab's edge y = 0 (x 4.8 .. 5.2), and one
// in its corner (x, y 0 .. 0.40), written into the outer edge as runs of
// support sides, as the slab model hands them over; and the same two on an
// L-shaped slab (the square less its quarter x > 5, y > 5), on the edge
// y = 5 of its re-entrant part (x 6.8 .. 7.2, y 4.6 .. 5), which is no side
// of the slab's box, and in its corner (10, 5), which has one side on the
// box and one off it; and a 0.40 m column turned 45 degrees, flush on the
// edge of a slab turned as much in plan (a square of 6.36 m side standing
// on its corner (5, 0.5)).  Each is punched on the faces it shows to the slab,
// the free edge no perimeter (EHE-08 46.2).  By
// hand, the first line at 0.10 m is at least the rounded offset (edge 3 x
// 0.40 + pi 0.10 = 1.5142 m, corner 2 x 0.40 + pi 0.10 / 2 = 0.9571 m) and
// at most the square one (1.60 m, 1.00 m).  The shear is the effective one
// of 46.3, beta 1.40 at the edge and 1.50 at the corner.  At 1.5 times the
// concrete's resistance the line carries EHE-08 46.4's Asw = (beta 1.5 -
// 0.75) tau_rd d sr / (1.5 d fyd), 334.4 and 371.6 mm2 a metre along it,
// all on the slab: a band of 0.16 m needs 53.5 and 59.5 mm2, past the 8 mm
// bar's 50.3, the table's largest (an interior column's 38.6 would not
// be), so the bars go every 0.08 m.  At 4.6 times, the shear through it over the support's own
// perimeter (46.5: edge u0 = c1 + 3d = 1.045 m <= c1 + 2 c2, corner u0 =
// 3d = 0.645 m <= c1 + c2) passes 0.3 fcd = 5.0 N/mm2, which the interior
// u0 of 1.60 m at beta 1.15 would not: the face fails, its line written
// with index 255 and said.
struct CasoBorde {
    const char *nombre;
    bool esquina;
    double redondo, recto, u0, beta;
    double cx, cy, giro;                               // the column's centre, its turn (rad)
    std::vector<std::array<double, 3>> lado;           // the slab: nx x + ny y >= c at every bar
    std::vector<std::tuple<double, double, char>> borde;   // the outer outline
};
TEST_F(QuellinColumna, PilarDeBordeYDeEsquinaConSusPerimetrosReducidos)
{
    const double c = 0.40;
    const double esquinaU0 = 3 * D, bordeU0 = c + 3 * D, bordeL = 3 * c + M_PI * 0.10, esquinaL = 2 * c + M_PI * 0.10 / 2;
    // The turned slab's edge (5, 0.5)-(9.5, 5), t along it and n into the
    // slab; the column's face on it from A to B, its inner face 0.40 in.
    const double r2 = std::sqrt(0.5), tx = r2, ty = r2, nx = -r2, ny = r2;
    const double mx = 7.25, my = 2.75, ax = mx - 0.2 * tx, ay = my - 0.2 * ty, bx = mx + 0.2 * tx, by = my + 0.2 * ty;
    const std::vector<CasoBorde> casos = {
        {"borde", false, bordeL, 1.60, bordeU0, 1.40, 5.0, 0.2, 0.0, {{0, 1, 0}},
         {{0, 0, 'E'}, {4.8, 0, 'P'}, {4.8, 0.4, 'P'}, {5.2, 0.4, 'P'}, {5.2, 0, 'E'}, {10, 0, 'E'}, {10, 10, 'E'},
          {0, 10, 'E'}}},
        {"esquina", true, esquinaL, 1.00, esquinaU0, 1.50, 0.2, 0.2, 0.0, {{0, 1, 0}, {1, 0, 0}},
         {{0.4, 0, 'E'}, {10, 0, 'E'}, {10, 10, 'E'}, {0, 10, 'E'}, {0, 0.4, 'P'}, {0.4, 0.4, 'P'}}},
        {"borde de la L", false, bordeL, 1.60, bordeU0, 1.40, 7.0, 4.8, 0.0, {{0, -1, -5}},
         {{0, 0, 'E'}, {10, 0, 'E'}, {10, 5, 'E'}, {7.2, 5, 'P'}, {7.2, 4.6, 'P'}, {6.8, 4.6, 'P'}, {6.8, 5, 'E'},
          {5, 5, 'E'}, {5, 10, 'E'}, {0, 10, 'E'}}},
        {"esquina de la L", true, esquinaL, 1.00, esquinaU0, 1.50, 9.8, 4.8, 0.0, {{0, -1, -5}, {-1, 0, -10}},
         {{0, 0, 'E'}, {10, 0, 'E'}, {10, 4.6, 'P'}, {9.6, 4.6, 'P'}, {9.6, 5, 'E'}, {5, 5, 'E'}, {5, 10, 'E'},
          {0, 10, 'E'}}},
        {"borde girado", false, bordeL, 1.60, bordeU0, 1.40, mx + 0.2 * nx, my + 0.2 * ny, M_PI / 4,
         {{nx, ny, nx * 5 + ny * 0.5}},
         {{5, 0.5, 'E'}, {ax, ay, 'P'}, {ax + 0.4 * nx, ay + 0.4 * ny, 'P'}, {bx + 0.4 * nx, by + 0.4 * ny, 'P'},
          {bx, by, 'E'}, {9.5, 5, 'E'}, {5, 9.5, 'E'}, {0.5, 5, 'E'}}},
    };
    for (const CasoBorde &k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_LE(k.u0, k.esquina ? 2 * c : 3 * c);
        for (double veces : {1.5, 4.6}) {
            SCOPED_TRACE(veces);
            columna(veces, false, 'E', false);
            Losa a = malla_.losas[0];
            a.contornos.assign(1, {});
            for (const auto &[x, y, t] : k.borde) a.contornos[0].push_back({x, y, t});
            malla_.losas[0] = a;
            Losa b = a;
            b.numero = 2;
            pnz = fichero({malla_, Malla{0, {b}}}, (uint16_t)norma);
            escribe_todo();
            std::string salida;
            const Corrida r = corre_con_salida(&salida);
            ASSERT_EQ(r.codigo, 0) << r.motivo << salida;
            const std::vector<std::vector<Barra>> g = grupos_losa(1);
            ASSERT_FALSE(g.empty());
            const auto fuera = [&](const Barra &x) {   // off the column's outline
                const double cg = std::cos(k.giro), sg = std::sin(k.giro);
                const double u = (x.x - k.cx) * cg + (x.y - k.cy) * sg, v = -(x.x - k.cx) * sg + (x.y - k.cy) * cg;
                return std::hypot(std::max(std::fabs(u) - c / 2, 0.0), std::max(std::fabs(v) - c / 2, 0.0));
            };
            const bool falla = salida.find("la cara del soporte no resiste el punzonamiento") != std::string::npos;
            if (veces > 4) {
                EXPECT_GT(k.beta * veces * tau_rd() * k.redondo / k.u0, 0.3 * 25 / 1.5);
                EXPECT_LT(1.15 * veces * tau_rd() * k.recto / 1.60, 0.3 * 25 / 1.5);
                EXPECT_TRUE(falla) << salida;
                for (const Barra &x : g[0]) EXPECT_EQ(x.indDiam, 255);
                continue;
            }
            EXPECT_FALSE(falla) << salida;
            const std::vector<Barra> &linea = g[0];
            const double asw = (k.beta * 1.5 - 0.75) * tau_rd() * D * 0.16 / (1.5 * D * 400 / 1.15) * 1e6;   // mm2/m
            EXPECT_NEAR(asw, k.esquina ? 371.6 : 334.4, 0.2);
            EXPECT_GT(asw * 0.16, M_PI * 8 * 8 / 4);
            EXPECT_GE((int)linea.size(), (int)std::ceil(k.redondo / 0.08));
            EXPECT_LE((int)linea.size(), (int)std::floor(k.recto / 0.08) + 2);
            double area = 0;
            for (const Barra &x : linea) {
                EXPECT_EQ(x.indDiam, 1) << x.x << ", " << x.y;
                for (const std::array<double, 3> &l : k.lado) {
                    EXPECT_GE(l[0] * x.x + l[1] * x.y, l[2] - 1e-5) << x.x << ", " << x.y;   // on the slab
                }
                EXPECT_GE(fuera(x), 0.10 - 0.002) << x.x << ", " << x.y;
                EXPECT_LE(fuera(x), 0.10 * std::sqrt(2.0) + 0.002) << x.x << ", " << x.y;
                area += M_PI * 8 * 8 / 4;
            }
            EXPECT_GE(area, asw * k.redondo);
        }
    }
}

// The same column under ACI 318-19 (code 6, the settings, the list and the
// slab files saying so), at 1.2 times phi vc d (Table 22.6.5.2: vc = 0.33
// sqrt(f'c) while bo <= 20 d, lambda_s 1 at this depth), so that every
// surface needs stirrups: d = h - the code's top cover - its base bar,
// the first line within d/2 of the face and the next d/2 apart (8.7.6.3),
// whole centimetres, although the options ask 0.75 d between surfaces.
TEST_F(QuellinColumna, PorAciLasLineasDeEstribosVanCadaMedioCantoUtil)
{
    internacional_t aci = Internacional;
    aci.norma = NORMA_ACI;
    conf_graba_internacional(&aci);
    norma = NORMA_ACI;
    dmater_lee_datmater(NORMA_ACI, 1);
    const double fc = dmater_fck(0) * 9.80665 / 1000;
    const serie_diametros_t *serie = dmater_serie_diametros_acero(0);
    ASSERT_NE(serie, nullptr);
    ASSERT_GT(serie->numDiams, 2);
    tablaArm_t t{};
    tabarmlo_inicializa(&t, NORMA_ACI);
    tabarmlo_lee_opciones(&t, NORMA_ACI);
    const double d = 0.25 - t.recub_losas[0] / 100 - serie->diam[2].diametro_mm / 1000;
    const double entre = t.punz_restantes.distancia;
    tabarmlo_libera_tablas(&t);
    ASSERT_GT(entre, 0.5) << "the options' own step";
    ASSERT_LT(d, 0.25);
    const double r0 = std::floor(50 * d + 1e-9) / 100, paso = std::floor(50 * d + 1e-9) / 100;
    ASSERT_LT(paso, std::floor(100 * entre * d + 1e-9) / 100) << "the code's limit below the options'";
    const double phiVc = 0.75 * 0.33 * std::sqrt(fc) * d * 1000 / 9.80665;   // t/m
    columna(1.2 * phiVc / resistencia_t_m());
    std::string salida;
    const Corrida c = corre_con_salida(&salida);
    ASSERT_EQ(c.codigo, 0) << c.motivo << salida;
    EXPECT_EQ(salida.find("Error:"), std::string::npos) << salida;
    const std::vector<std::vector<Barra>> g = grupos_losa(1);
    ASSERT_GE(g.size(), 3u);
    for (size_t k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        ASSERT_FALSE(g[k].empty());
        const double r = r0 + paso * (double)k;   // off the column's face
        double menor = 1e9;   // the bars along the faces lie at r itself
        for (const Barra &b : g[k]) {
            EXPECT_LT(b.indDiam, 254) << b.x << ", " << b.y;
            EXPECT_GE(del_pilar(b.x, b.y), r - 0.002) << b.x << ", " << b.y;
            EXPECT_LE(del_pilar(b.x, b.y), r * std::sqrt(2.0) + 0.002) << b.x << ", " << b.y;
            menor = std::min(menor, del_pilar(b.x, b.y));
        }
        EXPECT_NEAR(menor, r, 0.002);
    }
}

// Under rearmar 1 the reached slab is cleared and written again; the slab
// the run does not reinforce keeps what an earlier run or the user laid.
TEST_F(QuellinColumna, RearmarNoPierdeLoQueNoAlcanza)
{
    columna(1.5);
    lista = armmall({[] {
                         MallaLista m;
                         m.losas = {LosaLista{}, LosaLista{}, LosaLista{0, 0.25, 'U', 0, 0}};
                         m.losas[1].se_arma = 0;
                         return m;
                     }(),
                     [] {
                         MallaLista m;
                         m.armar = 0;
                         return m;
                     }()},
                    norma, 1);
    escribe_todo();
    int n = 3;
    ASSERT_TRUE(fpunz_abre_fichero(OBRA, &n, 'E'));
    for (int losa : {1, 2}) {
        ASSERT_TRUE(fpunz_selecciona_losa(losa, 'E', nullptr));
        ASSERT_TRUE(fpunz_nuevo_elemento(1));
        ASSERT_TRUE(fpunz_anyade_barra(1, 7, 1.0 * losa, 2.0));
    }
    fpunz_cierra_fichero();
    std::string salida;
    const Corrida c = corre_con_salida(&salida);
    ASSERT_EQ(c.codigo, 0) << c.motivo << salida;
    const std::vector<std::vector<Barra>> uno = grupos_losa(1), dos = grupos_losa(2);
    ASSERT_FALSE(uno.empty());
    for (const auto &grupo : uno)
        for (const Barra &b : grupo) EXPECT_NE(b.indDiam, 7);   // the old item is gone
    ASSERT_EQ(dos.size(), 1u);
    ASSERT_EQ(dos[0].size(), 1u);
    EXPECT_EQ(dos[0][0].indDiam, 7);
    EXPECT_FLOAT_EQ((float)dos[0][0].x, 2.0f);
}

// Under rearmar 1 a waffle slab, whose rib check is not built, keeps what
// the punching file held for it.
TEST_F(Quellin, RearmarNoVaciaUnaLosaReticular)
{
    MallaLista m1;
    m1.losas = {LosaLista{}};
    MallaLista m2;
    m2.tipo = 'R';
    m2.losas = {LosaLista{1, 0.30, 'R', 0, 1}};
    lista = armmall({m1, m2}, norma, 1);
    Losa a = losa_en_rejilla();
    a.contornos = {rectangulo(0.0, 0.0, 10.0, 10.0, 'E'), hueco(4.8, 4.8, 5.2, 5.2, 'P')};
    Losa r = losa_en_rejilla();
    r.numero = 1, r.tipo = 'R', r.tipoMalla = 'R', r.canto = 0.30;
    r.contornos = a.contornos;
    const CabeceraLs c = cabecera_ls((unsigned)norma, {"S", "S"}, {registro_malla(0, a, NX, NX), registro_malla(1, r, NX, NX)});
    ali = c.ali, idx = c.idx;
    pnz = fichero({Malla{0, {a}}, Malla{0, {r}}}, (uint16_t)norma);
    maLosas = 1;
    escribe_todo();
    ASSERT_TRUE(prueba_graba_ma(OBRA, 2, 1));
    int n = 2;
    ASSERT_TRUE(fpunz_abre_fichero(OBRA, &n, 'E'));
    for (int losa : {1, 2}) {
        ASSERT_TRUE(fpunz_selecciona_losa(losa, 'E', nullptr));
        ASSERT_TRUE(fpunz_nuevo_elemento(1));
        ASSERT_TRUE(fpunz_anyade_barra(1, 7, 1.0 * losa, 2.0));
    }
    fpunz_cierra_fichero();
    const Corrida k = corre();
    ASSERT_EQ(k.codigo, 0) << k.motivo;
    const std::vector<std::vector<Barra>> dos = grupos_losa(2);
    ASSERT_EQ(dos.size(), 1u);
    ASSERT_EQ(dos[0].size(), 1u);
    EXPECT_EQ(dos[0][0].indDiam, 7);
    EXPECT_TRUE(grupos_losa(1).empty());   // the flat slab, checked again: no shear, no bars
}

// A run stopped by a slab result file too short for the slab's nodes
// (a third of LS.env's 1681 records) leaves the job's punching file as it
// was.
TEST_F(QuellinColumna, UnLsEnvCortoDejaElFicheroComoEstaba)
{
    columna(1.5);
    lista = armmall({[] {
                         MallaLista m;
                         m.losas = {LosaLista{}, LosaLista{}, LosaLista{0, 0.25, 'U', 0, 0}};
                         m.losas[1].se_arma = 0;
                         return m;
                     }(),
                     [] {
                         MallaLista m;
                         m.armar = 0;
                         return m;
                     }()},
                    norma, 1);
    env.resize(env.size() / 3);
    escribe_todo();
    int n = 3;
    ASSERT_TRUE(fpunz_abre_fichero(OBRA, &n, 'E'));
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'E', nullptr));
    ASSERT_TRUE(fpunz_nuevo_elemento(1));
    ASSERT_TRUE(fpunz_anyade_barra(1, 2, 5.0, 5.0));
    fpunz_cierra_fichero();
    const std::string antes = UnidadPrueba::lee(punz());
    const Corrida c = corre();
    EXPECT_EQ(c.codigo, 4);
    // The short file is named before any record is read.
    EXPECT_NE(c.motivo.find("LS.env tiene 560 registros y la losa llega al 1681"), std::string::npos) << c.motivo;
    EXPECT_EQ(UnidadPrueba::lee(punz()), antes);
}

}   // namespace

// A waffle slab's rib along its horizontal alignment at y = 3.0, its law
// written by the reinforcement step's writers (LS.ley and MA001.AG): under
// rearmar 1 the user's item goes and the rib's stirrups are written in its
// place.  By hand, EHE-08 44.2.3.2.2 with b0 0.12, d = 0.30 - 0.025 (the
// waffle cover), rho_l = 3.3 cm2 / (12 x 27.5) = 0.01, fck 25:
// Vcu = 0.12 xi (100 rho_l fck)^(1/3) b0 d = 21.45 kN; the strut
// 0.30 fcd b0 d = 165 kN.  The shear 1, 2, 4, 5, 4, 2, 1 t every 0.50 m
// passes Vcu between 0.5 and 1.0 m and between 2.0 and 2.5 m; at the peak
// Vsu = 5 t - Vcu needs A/s = Vsu / (0.9 d fyd), fyd 400/1.15; Vu1/5 <
// Vrd <= 2 Vu1/3 gives st <= 0.60 d = 0.165, 0.16 m in whole centimetres,
// where the table's first diameter, 8 mm, falls short of A/s x 0.16: the
// spacing goes down to 0.15 m, where it carries A/s x 0.15.
class QuellinReticular : public QuellinColumna {
public:
    // The job, its law of the horizontal alignment written when conLey (its
    // shears times escala), and the punching file with one user's item in
    // each slab.
    void obra_reticular(bool conLey, double escala = 1.0)
    {
        MallaLista m1;
        m1.losas = {LosaLista{}};
        MallaLista m2;
        m2.tipo = 'R';
        m2.losas = {LosaLista{1, 0.30, 'R', 0, 1}};
        lista = armmall({m1, m2}, norma, 1);
        Losa a = losa_en_rejilla();
        a.contornos = {rectangulo(0.0, 0.0, 10.0, 10.0, 'E'), hueco(4.8, 4.8, 5.2, 5.2, 'P')};
        Losa r = losa_en_rejilla();
        r.numero = 1, r.tipo = 'R', r.tipoMalla = 'R', r.canto = 0.30;
        r.anchoNervioX = r.anchoNervioY = 0.12;
        r.contornos = a.contornos;
        const CabeceraLs c = cabecera_ls((unsigned)norma, {"S", "S"}, {registro_malla(0, a, NX, NX), registro_malla(1, r, NX, NX)});
        ali = c.ali, idx = c.idx;
        pnz = fichero({Malla{0, {a}}, Malla{0, {r}}}, (uint16_t)norma);
        maLosas = 1;
        escribe_todo();
        ASSERT_TRUE(prueba_graba_ma(OBRA, 2, 1));

        // LS.ley: no block for mesh 0; mesh 1's block, its law table of one
        // horizontal and one vertical alignment, the horizontal one's law.
        {
            char *ruta = lc_nombre_fichero_ls(OBRA, "ley");
            FILE *f = lc_fopen(ruta, "w+b", "prueba", __LINE__);
            cad_libera(ruta);
            ASSERT_NE(f, nullptr);
            uint32_t posMalla[2] = {LC_SIN_POSICION, LC_SIN_POSICION};
            ASSERT_TRUE(ley_graba_indice(f, posMalla, 2));
            lc_datos_malla_t d{};
            d.numAlinsHorz = 1, d.numAlinsVert = 1;
            d.cos_alfa = 1, d.sen_alfa = 0, d.cos_beta = 0, d.sen_beta = 1;
            d.Reti_o_Losa = 'R';
            d.numdelosas = 1, d.numdelosas_de_calculo = 1;
            vs_datos_losa_t losas[1]{};
            losas[0].canto = 0.30, losas[0].es_de_la_malla = 1, losas[0].tipo = 'R', losas[0].Reti_de_Abaco = 0xFFFF;
            fseek(f, 0, SEEK_END);
            posMalla[1] = (uint32_t)ftell(f);
            ASSERT_TRUE(malla_graba_cabecera(&d, losas, f));
            const uint32_t posTabla = posMalla[1] + 50 + 46;
            uint32_t posLey[2] = {LC_SIN_POSICION, LC_SIN_POSICION};
            ASSERT_TRUE(ley_graba_tabla_leyes(f, posTabla, posLey, 2));
            const double t[] = {1, 2, 4, 5, 4, 2, 1};
            std::vector<lc_punto_ley_t> p(7);
            for (size_t i = 0; i < p.size(); i++) {
                p[i] = lc_punto_ley_t{};
                p[i].abscisa = (int32_t)(50 * i), p[i].cortanteAbs = (float)(escala * t[i]), p[i].cuanNeg = 3.3f;
                p[i].losa = 0, p[i].IniContFin = 'C';
            }
            lc_trozo_t trozo{0.0, 3.0, 30, 30, 0, 7, p.data()};
            lc_ley_t ley{1, &trozo};
            fseek(f, 0, SEEK_END);
            if (conLey) {
                ASSERT_EQ(ley_graba(0, &ley, f, posLey, 0, 0), LF_BIEN);
            }
            ASSERT_TRUE(ley_graba_tabla_leyes(f, posTabla, posLey, 2));
            ASSERT_TRUE(ley_graba_indice(f, posMalla, 2));
            lc_fclose(f);
            FILE *g = lc_abre_fichero_ag(OBRA, 1, "w+b");   // absolute mesh 1
            ASSERT_NE(g, nullptr);
            uint16_t h[1] = {0}, v[1] = {1};
            alins_de_losa_t ah{0, 0, 1, h}, av{0, 0, 1, v};
            ASSERT_TRUE(alins_de_losa_graba('H', 1, &ah, g));
            ASSERT_TRUE(alins_de_losa_graba('V', 1, &av, g));
            lc_fclose(g);
        }
        int n = 2;
        ASSERT_TRUE(fpunz_abre_fichero(OBRA, &n, 'E'));
        for (int losa : {1, 2}) {
            ASSERT_TRUE(fpunz_selecciona_losa(losa, 'E', nullptr));
            ASSERT_TRUE(fpunz_nuevo_elemento(1));
            ASSERT_TRUE(fpunz_anyade_barra(1, 7, 1.0 * losa, 2.0));
        }
        fpunz_cierra_fichero();
    }
};

TEST_F(QuellinReticular, LosaReticularLlevaLosEstribosDeSusNervios)
{
    obra_reticular(true);
    std::string salida;
    const Corrida k = corre_con_salida(&salida);
    ASSERT_EQ(k.codigo, 0) << k.motivo << salida;
    EXPECT_EQ(salida.find("Error:"), std::string::npos) << salida;

    const double KN = 9.80665, d = 0.275, xi = 1 + std::sqrt(200.0 / 275.0);
    const double Vcu = std::max(0.12 * xi * std::cbrt(100 * 0.01 * 25), 0.05 * std::pow(xi, 1.5) * 5) * 0.12 * d * 1000;
    EXPECT_NEAR(Vcu, 21.45, 0.01);
    const double x0 = 0.5 + 0.5 * (Vcu - 2 * KN) / (2 * KN);
    const double As = (5 * KN - Vcu) / (0.9 * d * 400 / 1.15 * 1000);   // m2/m
    EXPECT_LT(M_PI * 64 / 4 * 1e-6, As * 0.16);   // 8 mm falls short at 0.16
    EXPECT_GE(M_PI * 64 / 4 * 1e-6, As * 0.15);   // and carries at 0.15
    const std::vector<std::vector<Barra>> g = grupos_losa(2);
    ASSERT_EQ(g.size(), 1u);
    const int nb = (int)std::floor((3.0 - 2 * x0) / 0.15 + 0.99);
    ASSERT_EQ((int)g[0].size(), nb);
    for (size_t i = 0; i < g[0].size(); i++) {
        EXPECT_EQ(g[0][i].indDiam, 1);   // 8 mm, index 1 of the series
        EXPECT_NEAR(g[0][i].x, 1.5 + ((double)i - (nb - 1) / 2.0) * 0.15, 1e-6);
        EXPECT_NEAR(g[0][i].y, 3.0, 1e-6);
    }
}

// The same job where the step before left no law for the slab's
// alignments: nothing to check it by, so the user's item stays, and the
// report says so.
TEST_F(QuellinReticular, SinLeyesLaLosaReticularSeQuedaComoEstaba)
{
    obra_reticular(false);
    std::string salida;
    const Corrida k = corre_con_salida(&salida);
    ASSERT_EQ(k.codigo, 0) << k.motivo << salida;
    EXPECT_NE(salida.find("no hay leyes de cortante de sus nervios"), std::string::npos) << salida;
    const std::vector<std::vector<Barra>> g = grupos_losa(2);
    ASSERT_EQ(g.size(), 1u);
    ASSERT_EQ(g[0].size(), 1u);
    EXPECT_EQ(g[0][0].indDiam, 7);

}


// The same job under ACI 318-19 (code 6), the settings, the list and the
// slab files saying so: the rib's concrete shear phi Vc = 0.75 x 0.17
// sqrt(f'c) bw d (22.5.5.1, f'c of the code's first concrete), the run
// between the law's interpolated crossings with it, Av / s = (Vu / phi -
// Vc) / (fyt d) at the peak (22.5.8.5.3, fyt <= 420 MPa), the spacing d / 2
// while Vs <= 0.33 sqrt(f'c) bw d (9.7.6.2.2), in whole centimetres and
// lowered a centimetre at a time until a bar of the punching table
// carries it, the bars centred on the run.
TEST_F(QuellinReticular, NervioPorAciEnLaCorridaDelPrograma)
{
    internacional_t aci = Internacional;
    aci.norma = NORMA_ACI;
    conf_graba_internacional(&aci);
    norma = NORMA_ACI;
    obra_reticular(true);
    std::string salida;
    const Corrida k = corre_con_salida(&salida);
    ASSERT_EQ(k.codigo, 0) << k.motivo << salida;
    EXPECT_EQ(salida.find("Error:"), std::string::npos) << salida;

    // the inputs: the code's materials, the waffle cover of its options,
    // the punching table of the list (steel 0; indices 1 and 0)
    dmater_lee_datmater(NORMA_ACI, 1);
    const double aMpa = 9.80665 / 1000;   // t/m2 to N/mm2
    const double fc = dmater_fck(0) * aMpa, fyt = std::min(dmater_fyk(0) * aMpa, 420.0);
    const serie_diametros_t *serie = dmater_serie_diametros_acero(0);
    ASSERT_NE(serie, nullptr);
    ASSERT_GE(serie->numDiams, 2);
    const double fi[2] = {serie->diam[1].diametro_mm, serie->diam[0].diametro_mm};
    const uint8_t ind[2] = {1, 0};
    tablaArm_t t{};
    tabarmlo_inicializa(&t, NORMA_ACI);
    tabarmlo_lee_opciones(&t, NORMA_ACI);
    const double d = 0.30 - t.recub_reti[0] / 100;
    tabarmlo_libera_tablas(&t);
    ASSERT_GT(d, 0.2);
    const double KN = 9.80665, bw = 0.12, phi = 0.75;
    const double Vc = 0.17 * std::sqrt(fc) * bw * d * 1000;   // kN
    // the law, t at 0.5 m steps
    const double V[] = {1, 2, 4, 5, 4, 2, 1};
    ASSERT_LT(V[0] * KN, phi * Vc);
    ASSERT_GT(V[3] * KN, phi * Vc);
    double x0 = 0;
    for (int i = 0; i < 3; i++)
        if (V[i] * KN <= phi * Vc && V[i + 1] * KN > phi * Vc)
            x0 = 0.5 * i + 0.5 * (phi * Vc - V[i] * KN) / ((V[i + 1] - V[i]) * KN);
    const double x1 = 3.0 - x0;   // the law is symmetric about 1.5
    const double Vs = 5 * KN / phi - Vc;
    ASSERT_LE(Vs, 0.33 * std::sqrt(fc) * bw * d * 1000) << "d / 2 governs";
    const double As = Vs / (fyt * 1000 * d);   // m2/m
    double s = std::floor(100 * d / 2 + 1e-9) / 100;
    int elegido = -1;
    for (; s >= 0.03 && elegido < 0; s -= 0.01)
        for (int i = 0; i < 2 && elegido < 0; i++)
            if (M_PI * fi[i] * fi[i] / 4 * 1e-6 >= As * s) elegido = i;
    s += 0.01;
    ASSERT_GE(elegido, 0);
    const std::vector<std::vector<Barra>> g = grupos_losa(2);
    ASSERT_EQ(g.size(), 1u);
    const int nb = (int)std::floor((x1 - x0) / s + 0.99);
    ASSERT_EQ((int)g[0].size(), nb) << "f'c " << fc << " fyt " << fyt << " d " << d << " s " << s;
    for (size_t i = 0; i < g[0].size(); i++) {
        EXPECT_EQ(g[0][i].indDiam, ind[elegido]);
        EXPECT_NEAR(g[0][i].x, 1.5 + ((double)i - (nb - 1) / 2.0) * s, 1e-5);
        EXPECT_NEAR(g[0][i].y, 3.0, 1e-6);
    }
    // the bars carry the need by area
    EXPECT_GE(M_PI * fi[elegido] * fi[elegido] / 4 * 1e-6, As * s);
}

// The same rib run under codes 3 and 5, each by its own rules, from the
// code's materials (concrete 0, steel 0) and the waffle cover of its
// options, read here; b0 0.12, h 0.30, the law 1, 2, 4, 5, 4, 2, 1 t every
// 0.50 m (times a scale) with 3.3 cm2 on top (kN, m):
//   code 3, CIRSOC 201-1982: no concrete share, so the run is the whole
//     stretch; tau0 = V / (b0 0.8 d) at the peak against tau012 5, tau02
//     12 and tau03 20 kg/cm2; A/s = 1.75 tau b0 / beta_s (beta_s <= 420),
//     tau by the zone; the zone's spacing (0.8 h <= 0.30, 0.6 h <= 0.25,
//     0.3 h <= 0.20).  At the full law the code's mild steel (beta_s 216)
//     needs 18 cm2/m, which neither 6 nor 8 mm carries even 0.03 m apart:
//     the run is written with index 255 and said;
//   code 5, NBR 6118:1978: Vc = psi4 sqrt(fck) b0 d, rho1 = 3.3 cm2 / (b0
//     d); the run between the crossings of V with Vc; A/s = (1.15 V - Vc) /
//     (0.9 d fywd), fywd <= 435; s <= 0.5 h = 0.15;
// in whole centimetres, lowered until a bar of the punching table carries
// A/s x s, the bars centred on the run.
TEST_F(QuellinReticular, NerviosPorLasNormas3y5EnLaCorridaDelPrograma)
{
    struct Caso {
        int codigo;
        double escala;
    };
    for (const Caso &caso : {Caso{3, 0.3}, Caso{3, 1.0}, Caso{5, 1.0}}) {
        const int codigo = caso.codigo;
        SCOPED_TRACE(std::to_string(codigo) + " x " + std::to_string(caso.escala));
        internacional_t cfg = Internacional;
        cfg.norma = (uint16_t)codigo;
        conf_graba_internacional(&cfg);
        norma = codigo;
        obra_reticular(true, caso.escala);
        std::string salida;
        const Corrida k = corre_con_salida(&salida);
        ASSERT_EQ(k.codigo, 0) << k.motivo << salida;

        dmater_lee_datmater((uint16_t)codigo, 1);
        const double aMpa = 9.80665 / 1000;   // t/m2 to N/mm2
        const double fck = dmater_fck(0) * aMpa, fcd = dmater_fcd(0) * aMpa;
        const serie_diametros_t *serie = dmater_serie_diametros_acero(0);
        ASSERT_NE(serie, nullptr);
        ASSERT_GE(serie->numDiams, 2);
        const double fi[2] = {serie->diam[1].diametro_mm, serie->diam[0].diametro_mm};
        const uint8_t ind[2] = {1, 0};
        tablaArm_t t{};
        tabarmlo_inicializa(&t, (uint16_t)codigo);
        tabarmlo_lee_opciones(&t, (uint16_t)codigo);
        const double d = 0.30 - t.recub_reti[0] / 100, h = 0.30, b0 = 0.12, KN = 9.80665 * caso.escala;
        tabarmlo_libera_tablas(&t);
        ASSERT_GT(d, 0.2);
        const double V[] = {1, 2, 4, 5, 4, 2, 1};
        double x0 = 0, As = 0, s = 0;
        if (codigo == 3) {
            const double c = 0.0980665, t012 = 5 * c, t02 = 12 * c, t03 = 20 * c;
            const double t0 = 5 * KN / (b0 * 0.8 * d) / 1000;
            ASSERT_LE(t0, t03) << "stirrups save it";
            const double tau = t0 <= t012 ? 0.4 * t012 : t0 <= t02 ? std::max(t0 * t0 / t02, 0.4 * t0) : t0;
            As = 1.75 * tau * b0 / std::min(dmater_fyk(0) * aMpa, 420.0);
            s = t0 <= t012 ? std::min(0.8 * h, 0.30) : t0 <= t02 ? std::min(0.6 * h, 0.25) : std::min(0.3 * h, 0.20);
        } else {
            const double rho = 3.3e-4 / (b0 * d);
            const double psi4 = rho <= 0.001 ? 0.07 : rho >= 0.015 ? 0.14 : 0.07 + (rho - 0.001) * 0.07 / 0.014;
            const double Vc = psi4 * std::sqrt(fck) * b0 * d * 1000;
            ASSERT_LT(V[0] * KN, Vc);
            ASSERT_GT(V[3] * KN, Vc);
            for (int i = 0; i < 3; i++)
                if (V[i] * KN <= Vc && V[i + 1] * KN > Vc) x0 = 0.5 * i + 0.5 * (Vc - V[i] * KN) / ((V[i + 1] - V[i]) * KN);
            ASSERT_LE(5 * KN, std::min(0.25 * fcd, 4.5) * b0 * d * 1000) << "stirrups save it";
            As = (1.15 * 5 * KN - Vc) / (0.9 * d * std::min(dmater_fyd(0) * aMpa, 435.0) * 1000);
            s = std::min(0.5 * h, 0.30);
        }
        s = std::floor(100 * s + 1e-9) / 100;
        int elegido = -1;
        for (; s >= 0.03 && elegido < 0; s -= 0.01)
            for (int i = 0; i < 2 && elegido < 0; i++)
                if (M_PI * fi[i] * fi[i] / 4 * 1e-6 >= As * s) elegido = i;
        s += 0.01;
        const std::vector<std::vector<Barra>> g = grupos_losa(2);
        ASSERT_EQ(g.size(), 1u);
        if (elegido < 0) {   // no bar of the table: the run's two ends, 255
            EXPECT_TRUE(codigo == 3 && caso.escala == 1.0) << "As " << As;
            ASSERT_EQ(g[0].size(), 2u);
            for (const Barra &b : g[0]) EXPECT_EQ(b.indDiam, 255);
            EXPECT_NEAR(g[0][0].x, x0, 1e-5);
            EXPECT_NEAR(g[0][1].x, 3.0 - x0, 1e-5);
            EXPECT_NE(salida.find("Error: malla 2, losa 1: nervio que ninguna armadura resiste"), std::string::npos)
                << salida;
            continue;
        }
        EXPECT_EQ(salida.find("Error:"), std::string::npos) << salida;
        const int nb = (int)std::floor((3.0 - 2 * x0) / s + 0.99);
        ASSERT_EQ((int)g[0].size(), nb) << "d " << d << " s " << s << " As " << As;
        for (size_t i = 0; i < g[0].size(); i++) {
            EXPECT_EQ(g[0][i].indDiam, ind[elegido]);
            EXPECT_NEAR(g[0][i].x, 1.5 + ((double)i - (nb - 1) / 2.0) * s, 1e-5);
        }
        EXPECT_GE(M_PI * fi[elegido] * fi[elegido] / 4 * 1e-6, As * s);
    }
}
