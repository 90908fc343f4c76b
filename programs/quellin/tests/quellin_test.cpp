// The punching step run as the drivers run it, on a test drive from
// hand-written inputs (the mesh list, the job slab header, LS.pnz, the MA
// files): a run that ends 0 with a new punching file the floor program's
// reader opens, the .CON listing of the slabs read and skipped, and a table
// of refusals that end 4 naming their cause with the job's punching file
// left byte for byte as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fpunz.h"
#include "losals.h"
#include "prueba_informes.h"
#include "prueba_ma.h"
#include "prueba_pnz.h"
#include "prueba_sesion.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

using namespace prueba_pnz;

const char *const OBRA = "\\OBRAS\\PUNZ";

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
        const CabeceraLs c = cabecera_ls((unsigned)norma, {"SSN", "S"});
        ali = c.ali, idx = c.idx;
        Losa a;
        a.contornos = {rectangulo(4.8, 4.8, 5.2, 5.2)};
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
        escribe_ls("env", "");
        escribe_ls("cua", "");
        ASSERT_TRUE(prueba_graba_ma(OBRA, 1, maLosas));
    }
    std::filesystem::path punz() const
    {
        char *r = fpunz_nombre_fichero(OBRA, FALSO);
        const std::filesystem::path p = prueba_ruta_en_unidad(unidad, r);
        cad_libera(r);
        return p;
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
    std::string lista, ali, idx, pnz;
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
    // The listing: the slab read, the one not reinforced and mesh 2's skipped.
    const std::string con = UnidadPrueba::lee(unidad.en("cad/debug/PUNZ/PUNZ.CON"));
    EXPECT_EQ(con.find("3\t; Numero total de losas\r\n1\t; Losa 0, 1 contornos\r\n0.11\t; canto\r\n"), 0u) << con;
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
    const CabeceraLs c = cabecera_ls((unsigned)norma, {"S", "S", "S"});
    ali = c.ali, idx = c.idx;
    std::vector<Malla> mallas;
    for (uint16_t k = 0; k < 3; k++) {
        Losa a;
        a.numero = k;
        a.contornos = {rectangulo(4.8, 4.8, 5.2, 5.2)};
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

}   // namespace
