// Tests of the jobs archive and of the restore: archives built byte by
// byte, the dialog driven through its event function, the floor files of a
// job on a hard disk and on two diskettes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cajas_obra.h"
#include "chkobra_falso.h"
#include "dgobrasd.h"
#include "entpil.h"
#include "obra_fixture.h"
#include "obrafich.h"
#include "obrapath.h"
#include "selobra.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

// An archive area: sector 0 holds the header and the directory.
struct Archivo {
    std::string b = std::string(256, '\0');
    Archivo() { b[1] = 1; }   // one directory sector: 15 entries
    // Entry e (0..14): kind, base sector, 8-character name.
    void entrada(int e, int tipo, int sector, const std::string &nombre)
    {
        size_t p = 16u * (e + 1);
        b[p] = (char)tipo;
        b[p + 2] = (char)(sector >> 8);
        b[p + 3] = (char)(sector & 0xFF);
        b.replace(p + 8, 8, nombre.substr(0, 8));
    }
    // The comment of the job whose file starts at sector s.
    void comentario(int s, const std::string &t)
    {
        size_t p = (size_t)(s + 1) * 256 + 5;
        if (b.size() < p + 128) b.resize(((p + 128) / 256 + 1) * 256, '\0');
        b.replace(p, t.size(), t);
    }
};

std::string s_largo(60, 'x');

Archivo ejemplo()
{
    Archivo a;
    a.entrada(0, 16, 2, "ABCDEFSD");
    a.entrada(1, 16, 0, "OPCION  ");   // an options record: not a job
    a.entrada(2, 17, 4, "KKKKKKSD");   // another kind
    a.entrada(3, 16, 4, "abcdeaSD");
    a.entrada(4, 16, 6, "../..xSD");   // a name that would leave its folder
    a.entrada(5, 16, 8, "MMMMMMSD");
    a.comentario(2, "Casa");
    a.comentario(4, "casa");
    a.comentario(8, "Almacen " + s_largo);
    return a;
}

class Archivos : public PruebaObra {
protected:
    Archivos() : PruebaObra("dgobrasd (ENTPIL2)") {}
    void SetUp() override
    {
        PruebaObra::SetUp();
        unidad.pon("VELKTEST", "1");
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        prueba_importa_llamadas.clear();
        prueba_importa_grupos = 0;
        antes_ = *entpil_servicios();
        entpil_servicios_t s = antes_;
        s.sdq_importa_obra_antigua = prueba_sdq_importa_obra_antigua;
        entpil_registra_servicios(&s);
    }
    void TearDown() override
    {
        entpil_registra_servicios(&antes_);
        PruebaObra::TearDown();
    }
    entpil_servicios_t antes_{};
    void pon(const std::string &rel, const std::string &contenido) { UnidadPrueba::escribe(unidad.en(rel), contenido); }
    std::vector<std::string> lista(const char *u, BOOL disquete, std::vector<std::string> *comentarios = nullptr)
    {
        uint16_t n = 0;
        obra_sd_t *l = NULL;
        dgobrasd_lee_archivo_de(u, disquete, &n, &l);
        std::vector<std::string> r;
        for (uint16_t i = 0; i < n; i++) {
            r.push_back(l[i].nombre);
            if (comentarios) comentarios->push_back(l[i].comentario);
        }
        dgobrasd_libera_lista(n, l);
        return r;
    }
};

TEST_F(Archivos, SoloLasObrasYSusComentarios)
{
    EXPECT_TRUE(lista("C:", FALSO).empty());   // no archive: an empty list
    pon("usr/VELK/ARCHIVO/ARCHIVO.DAT", ejemplo().b);
    std::vector<std::string> c;
    EXPECT_EQ(lista("C:", FALSO, &c), (std::vector<std::string>{"ABCDEFSD", "abcdeaSD", "MMMMMMSD"}));
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0], "Casa");
    EXPECT_EQ(c[2], ("Almacen " + s_largo).substr(0, 49));
    EXPECT_TRUE(lista("C:", CIERTO).empty());   // a diskette's archive is in the root

    // The two orders, neither minding case.
    uint16_t n = 0;
    obra_sd_t *l = NULL;
    dgobrasd_lee_archivo_de("C:", FALSO, &n, &l);
    dgobrasd_ordena(n, l, FALSO);
    EXPECT_STREQ(l[0].nombre, "MMMMMMSD");   // "Almacen" first
    EXPECT_STREQ(l[1].nombre, "abcdeaSD");   // same comment: by name
    EXPECT_STREQ(l[2].nombre, "ABCDEFSD");
    dgobrasd_ordena(n, l, CIERTO);
    EXPECT_STREQ(l[0].nombre, "abcdeaSD");
    EXPECT_STREQ(l[2].nombre, "MMMMMMSD");
    dgobrasd_libera_lista(n, l);
}

TEST_F(Archivos, UnDirectorioQuePasaDelFinal)
{
    // The area ends inside the directory's second entry, and the first
    // job's comment lies beyond its end.
    std::string b = ejemplo().b.substr(0, 40);
    pon("usr/VELK/ARCHIVO/ARCHIVO.DAT", b);
    std::vector<std::string> c;
    EXPECT_EQ(lista("C:", FALSO, &c), (std::vector<std::string>{"ABCDEFSD"}));
    EXPECT_EQ(c[0], "");
    pon("usr/VELK/ARCHIVO/ARCHIVO.DAT", b.substr(0, 10));   // not even a header
    EXPECT_TRUE(lista("C:", FALSO).empty());
}

TEST_F(Archivos, NombresSeguros)
{
    for (const char *n : {"ABCDEFSD", "A-B_C1SD"}) EXPECT_TRUE(dgobrasd_nombre_seguro(n)) << n;
    for (const char *n : {"", "..", "A\\BCDESD", "A/BCDESD", "C:BCDESD", "ABC.EFSD", "AB\tDEFSD"})
        EXPECT_FALSE(dgobrasd_nombre_seguro(n)) << n;
}

class Recuperacion : public Archivos {
protected:
    void SetUp() override
    {
        Archivos::SetUp();
        ventanas_arranca();
        obra_crea(&o, CIERTO, FALSO);
    }
    void TearDown() override
    {
        obra_libera(&o);
        dgobrasd_pon_funcion_dialogo(NULL);
        ventanas_para();
        Archivos::TearDown();
    }
    std::string dat(const char *f)
    {
        char *r = opath_fichero_dat(o.nombre, f);
        std::string s = r;
        cad_libera(r);
        return s;
    }
    std::string tmp(const char *f)
    {
        char *r = opath_fichero_tmp(o.nombre, f);
        std::string s = r;
        cad_libera(r);
        return s;
    }
    static bool existe(const std::string &r) { return vdir_existe_fichero(r.c_str()) != FALSO; }
    std::string mensajes() { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")); }
    obra_t o;
};

// The dialog's script: at its first event, the order and the line, then accept.
int16_t s_orden = 0, s_linea = 0, s_fin = 1;
std::vector<int16_t> s_fines;   // when not empty, the answers of the next runs
int s_dialogos = 0;
std::vector<std::string> s_vistas;
int16_t guion(qdlog, qevt)
{
    static int n = 0;
    if (++n > 1000) dlg_TerminaDlog(0);
    s_dialogos++;
    if (!s_fines.empty()) {
        s_fin = s_fines.front();
        s_fines.erase(s_fines.begin());
    }
    s_vistas.clear();
    if (s_orden) dgobrasd_pulsa_orden(s_orden);
    for (uint16_t i = 0; i < dgobrasd_num_obras(); i++) s_vistas.push_back(dgobrasd_obra(i)->nombre);
    dgobrasd_pon_linea(s_linea);
    dlg_TerminaDlog(s_fin);
    return 1;
}

TEST_F(Recuperacion, ElDialogoYLaObraElegida)
{
    pon("usr/VELK/ARCHIVO/ARCHIVO.DAT", ejemplo().b);
    dgobrasd_pon_funcion_dialogo(guion);
    s_orden = 0;
    s_linea = 1;
    s_fin = 1;
    const char *n = dgobrasd_dialogo();   // sorted by comment at first
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n, "abcdeaSD");
    EXPECT_EQ(s_vistas, (std::vector<std::string>{"MMMMMMSD", "abcdeaSD", "ABCDEFSD"}));
    EXPECT_STREQ(dgobrasd_unidad(), "C:");
    s_orden = DGOBRASD_POR_NOMBRE;        // by name, the cursor back on the first line
    s_linea = -1;
    n = dgobrasd_dialogo();
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n, "abcdeaSD");
    s_orden = 0;
    s_fin = 0;                            // cancelled
    EXPECT_EQ(dgobrasd_dialogo(), nullptr);

    // Restoring it: the job takes the archive's records and its own path.
    s_fin = 1;
    s_linea = 2;
    prueba_importa_grupos = 2;
    pon("usr/VELK/BRALDEN/ABCDEF01.PLN", "p1");
    EXPECT_TRUE(selobra_recupera_obra(&o));
    ASSERT_EQ(prueba_importa_llamadas.size(), 1u);
    EXPECT_EQ(prueba_importa_llamadas[0], "ABCDEFSD C:\\USR\\VELK\\ARCHIVO\\ARCHIVO.DAT");
    char ruta[VELK_MAX_PATH];
    obra_nombre_fichero(NULL, "ABCDEFSD", CIERTO, FALSO, ruta, sizeof ruta);
    EXPECT_STREQ(o.nombre, ruta);
    EXPECT_EQ(o.numGrupos, 2);
    EXPECT_TRUE(existe(dat("GR001.PLN")));
    EXPECT_FALSE(existe(dat("GR002.PLN")));

    // Cancelled: nothing changes.
    s_fin = 0;
    EXPECT_FALSE(selobra_recupera_obra(&o));
    EXPECT_STREQ(o.nombre, ruta);

    // The job exists already: #664# answered no shows the dialog again.
    pon("usr/VELK/Q8W/DATOS/ABCDEFSD.q8e", "ya hay una");
    prueba_importa_llamadas.clear();
    s_dialogos = 0;
    s_fines = {1, 0};
    cajas_teclas() = {PLAT_VK_ESCAPE};
    EXPECT_FALSE(selobra_recupera_obra(&o));
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_EQ(s_dialogos, 2);
    EXPECT_TRUE(prueba_importa_llamadas.empty());
    EXPECT_TRUE(existe(dat("GR001.PLN")));
    s_fines.clear();
}

// The import fails: the job that was open is open again, as it was saved,
// and none of the archive job's files is copied.
TEST_F(Recuperacion, UnaImportacionFallidaVuelveALaObraAbierta)
{
    pon("usr/VELK/ARCHIVO/ARCHIVO.DAT", ejemplo().b);
    dgobrasd_pon_funcion_dialogo(guion);
    s_orden = 0;
    s_fin = 1;
    s_linea = 2;
    char abierta[VELK_MAX_PATH];
    obra_nombre_fichero(NULL, "ABIERTA", CIERTO, FALSO, abierta, sizeof abierta);
    o.nombre = cad_duplica(abierta);
    o.titulo_1 = cad_duplica("Obra abierta");
    prueba_grupo_de_plantas(&o, 2);
    pon("usr/VELK/BRALDEN/ABCDEF01.PLN", "p1");
    prueba_importa_grupos = -1;
    EXPECT_FALSE(selobra_recupera_obra(&o));
    prueba_importa_grupos = 0;
    ASSERT_EQ(prueba_importa_llamadas.size(), 1u);
    ASSERT_NE(o.nombre, nullptr);
    EXPECT_STREQ(o.nombre, abierta);
    EXPECT_EQ(o.numGrupos, 1);
    EXPECT_EQ(o.grupo[0].numPlantas, 2);
    char destino[VELK_MAX_PATH];
    obra_nombre_fichero(NULL, "ABCDEFSD", CIERTO, FALSO, destino, sizeof destino);
    char *pln = opath_fichero_dat(destino, "GR001.PLN");
    EXPECT_FALSE(existe(pln));
    cad_libera(pln);
}

TEST_F(Recuperacion, FicherosDeUnaObraDeTresGrupos)
{
    prueba_importa_grupos = 3;
    pon("usr/VELK/BRALDEN/ABCDEFSD.OBR", "obr");
    for (int g = 1; g <= 3; g++) pon("usr/VELK/BRALDEN/ABCDEF0" + std::to_string(g) + ".PLN", "pln");
    pon("usr/VELK/BRALDEN/ABCDEF01.FUS", "fus");
    pon("usr/VELK/BRALDEN/ABCDEF03.FUS", "fus");
    pon("usr/VELK/BRALDEN/ABCDEF04.PLN", "a fourth group the job has not");
    // Floor types: one installed, one missing, one whose name climbs out of
    // the folder to a file that is there.
    pon("usr/VELK/BRALDEN/ABCDEF.LTF", "1\r\n3\r\nTIPO1   \r\nNOHAY\r\n..\\..\\EV\r\n1\r\nRET1\r\n");
    pon("usr/VELK/BRALDEN/TIPO1.TFO", "tipo");
    pon("usr/EV.TFO", "fuera");
    pon("usr/VELK/RETICULA/DATOS/RET1.CAS", "cas");
    std::set<std::string> antes;
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr"))) antes.insert(e.path().string());

    EXPECT_TRUE(selobra_importa_de_archivo(&o, "ABCDEFSD", FALSO, "C:", FALSO));
    for (const char *f : {"DATOS.OBR", "GR001.PLN", "GR002.PLN", "GR003.PLN", "TIPO1.TFO", "RET1.CAS"})
        EXPECT_TRUE(existe(dat(f))) << f;
    EXPECT_FALSE(existe(dat("LPL.LPL")));
    EXPECT_FALSE(existe(dat("GR004.PLN")));
    EXPECT_TRUE(existe(tmp("GR001.FUS")));
    EXPECT_FALSE(existe(tmp("GR002.FUS")));
    EXPECT_TRUE(existe(tmp("GR003.FUS")));
    std::string m = mensajes();
    EXPECT_NE(m.find("NOHAY"), std::string::npos) << m;
    EXPECT_NE(m.find("..\\..\\EV"), std::string::npos) << m;   // warned, not copied
    // Every new file is inside the job's folders (or is the messages log).
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr"))) {
        std::string p = e.path().string();
        if (antes.count(p)) continue;
        EXPECT_TRUE(p.find("ABCDEFSD.") != std::string::npos || p.find("MENSAJES.LST") != std::string::npos ||
                    p.find("ERRORES.LST") != std::string::npos)
            << p;
    }
}

TEST_F(Recuperacion, UnaObraDeDosDisquetes)
{
    std::filesystem::create_directories(unidad.raiz() / "A");
    auto en_a = [&](const std::string &f, const std::string &c) { UnidadPrueba::escribe(unidad.raiz() / "A" / f, c); };
    prueba_importa_grupos = 2;
    en_a("ABCDEF01.PLN", "disco 1");
    en_a("ABCDEF01.LIS", "ABCDEF01.PLN\r\n_cambio_\r\n");
    // The user continues once without the second disk, then cancels.
    cajas_teclas() = {PLAT_VK_RETURN, PLAT_VK_ESCAPE};
    EXPECT_TRUE(selobra_importa_de_archivo(&o, "ABCDEFSD", FALSO, "A:", CIERTO));
    EXPECT_EQ(cajas_vistas(), 2);
    EXPECT_EQ(prueba_importa_llamadas.back(), "ABCDEFSD A:\\ARCHIVO.DAT");
    EXPECT_TRUE(existe(dat("GR001.PLN")));
    EXPECT_FALSE(existe(dat("GR002.PLN")));

    // Now the second disk goes in when asked for.
    obra_libera(&o);
    obra_crea(&o, CIERTO, FALSO);
    cajas_vistas() = 0;
    cajas_funcion() = [&](qdlog) {
        std::filesystem::remove(unidad.raiz() / "A" / "ABCDEF01.PLN");
        en_a("ABCDEF02.PLN", "disco 2");
        en_a("ABCDEF02.LIS", "ABCDEF02.PLN\r\n");
        plat_entrada_tecla(PLAT_VK_RETURN);
    };
    EXPECT_TRUE(selobra_importa_de_archivo(&o, "ABCDEFSD", FALSO, "A:", CIERTO));
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_TRUE(existe(dat("GR001.PLN")));
    EXPECT_TRUE(existe(dat("GR002.PLN")));
}

}  // namespace
