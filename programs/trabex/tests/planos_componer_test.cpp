// TRABEX's batch plans ("/COMPONER") on the example job: the job's plan
// list of a floor plan of groups 1 and 2 on the DXF device, produced by the
// plans run of the main program's table.  Each group's floor sheet is drawn
// into the job's temporary folder under its drawing name and entered into
// the composition list, the sheets are composed into the job's folder, and
// the run's plot files are deleted after it; composing the unchanged job
// again keeps the composition.  The test
// keeps a hard link to every plot file the run creates (an inotify watch on
// the folder) so that the sheets can be read back after the run.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "lumbra.h"
#include "planos.h"
#include "prueba_fpl.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "unidad_trabex.h"
#include "velkspy.h"

namespace {

// Hard links to every file created in a folder while it lives.
class Captura {
public:
    Captura(const std::filesystem::path &carpeta, const std::filesystem::path &destino)
        : carpeta_(carpeta), destino_(destino)
    {
        std::filesystem::create_directories(destino_);
        fd_ = inotify_init1(IN_NONBLOCK);
        if (fd_ >= 0) inotify_add_watch(fd_, carpeta_.c_str(), IN_CREATE | IN_MOVED_TO);
        hilo_ = std::thread([this] { vigila(); });
    }
    ~Captura()
    {
        fin_ = true;
        hilo_.join();
        if (fd_ >= 0) close(fd_);
    }
    bool vigilando() const { return fd_ >= 0; }
    std::set<std::string> nombres;

private:
    void vigila()
    {
        alignas(inotify_event) char buf[8192];
        while (!fin_) {
            pollfd p = {fd_, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = read(fd_, buf, sizeof buf);
            for (ssize_t i = 0; i < n;) {
                const inotify_event *e = reinterpret_cast<const inotify_event *>(buf + i);
                if (e->len > 0) {
                    const std::filesystem::path de = carpeta_ / e->name, a = destino_ / e->name;
                    std::error_code ec;
                    std::filesystem::remove(a, ec);
                    std::filesystem::create_hard_link(de, a, ec);
                    if (!ec) nombres.insert(e->name);
                }
                i += (ssize_t)sizeof(inotify_event) + e->len;
            }
        }
    }
    std::filesystem::path carpeta_, destino_;
    int fd_ = -1;
    std::atomic<bool> fin_{false};
    std::thread hilo_;
};

class TrabexPlanosComponer : public UnidadEjemplo {
protected:
    const std::filesystem::path tmp = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.TMP");

    // The job's plan list: one floor plan of groups 1 to 2 on device 2 (the DXF file).
    void escribe_lista()
    {
        plano_t p = {};
        p.tipo = PLANO_PLANTA;
        tpl_plano_por_defecto(&p, 1);
        p.periferico = 2;
        p.dibujar = CIERTO;
        p.u.pl_planta.inicial = 1;
        p.u.pl_planta.final = 2;
        p.u.pl_planta.divEscala = 50;
        p.u.pl_planta.numPlanoTipo = 0;
        cajetin_plano_t caj = {2, CAJ_NINGUNO, 0, 0, ""};
        tipo_plano_t t = {};
        t.numero = 1;
        t.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
        t.lista[0] = p;
        t.numCajetines = 1;
        t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
        t.listaCaj[0] = caj;
        ASSERT_TRUE(tpl_graba_tipo_plano(NULL, "/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", "LPL", &t));
        tpl_libera_tipo_plano(&t);
        ASSERT_TRUE(std::filesystem::exists(dat / "LPL.LPL"));
    }

    ResultadoSesion compone()
    {
        GuionSesion g;
        g.clic_aceptar(5000).cierra().clic_aceptar(-1);
        prepara_sesion(unidad, g);
        std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("VELK_IMPRESORAS", prueba_perfil_impresoras(unidad));
        return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", "/COMPONER"}, {MENSAJES, ERRORES}, "headless");
    }
};

// The lines of a text file, line ends dropped.
std::vector<std::string> lineas(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

TEST_F(TrabexPlanosComponer, LaPlantaDeCadaGrupoEnSuFicheroDeDibujoYEnLaLista)
{
    prueba_instala_perifericos(unidad);
    escribe_lista();
    std::filesystem::create_directories(tmp);
    UnidadPrueba::escribe(tmp / "NOTAS.TXT", "del usuario");
    ResultadoSesion r;
    std::set<std::string> creados;
    {
        Captura captura(tmp, unidad.en("CAPTURA"));
        ASSERT_TRUE(captura.vigilando());
        r = compone();
        usleep(100000);   // the last events read
        creados = captura.nombres;
    }
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES] << r.ficheros[ERRORES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];

    // each group's sheet under its drawing name (plan 1, groups 1 and 2), complete,
    // with the floor's columns and beams on their layers
    for (const char *nombre : {"PL01GR01.FPL", "PL01GR02.FPL"}) {
        SCOPED_TRACE(nombre);
        ASSERT_EQ(creados.count(nombre), 1u) << r.ficheros[MENSAJES];
        const prueba_fpl_t f = prueba_lee_fpl((std::string("/CAPTURA/") + nombre).c_str());
        EXPECT_TRUE(f.completo);
        int pilares = 0, vigas = 0;
        for (const auto &[numero, capa] : f.capas) {
            if (capa == "Pilares") pilares = f.lineas_de(numero);
            if (capa == "Vigas") vigas = f.lineas_de(numero);
        }
        EXPECT_GT(pilares, 0);
        EXPECT_GT(vigas, 0);
        // deleted after the composition; the user's file stays
        EXPECT_FALSE(std::filesystem::exists(tmp / nombre));
    }
    EXPECT_EQ(creados.size(), 2u);
    EXPECT_EQ(UnidadPrueba::lee(tmp / "NOTAS.TXT"), "del usuario");

    // the composition list: the run's name, the DXF device's section with
    // two families, each a drawing of one part naming its sheet
    const std::vector<std::string> l = lineas(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    ASSERT_GT(l.size(), 10u);
    EXPECT_EQ(l[0], "VELK3D/EJEMPLO");
    EXPECT_EQ(l[1], "1");
    EXPECT_EQ(l[2], PRUEBA_PERIFERICOS[2]);
    EXPECT_EQ(l[3], "2");
    EXPECT_EQ(l[4], "2");   // two families, one a group
    int dibujos = 0;
    for (size_t i = 0; i < l.size(); i++) {
        if (l[i].find("Gr.1 Cr.0") != std::string::npos || l[i].find("Gr.2 Cr.0") != std::string::npos) {
            dibujos++;
            ASSERT_LT(i + 1, l.size());
            const std::string grupo = l[i].find("Gr.1") != std::string::npos ? "01" : "02";
            EXPECT_NE(l[i + 1].find("EJEMPLO.TMP"), std::string::npos) << l[i + 1];
            EXPECT_NE(l[i + 1].find("PL01GR" + grupo + ".FPL"), std::string::npos) << l[i + 1];
        }
    }
    EXPECT_EQ(dibujos, 2);

    // the composition, in the job's folder, read back with the composition's
    // readers: one distribution on the DXF device, each floor sheet on a
    // sheet once, inside its size, apart from the other; one history a sheet
    const std::filesystem::path comp = unidad.en("usr/VELK/Q8W/DATOS");
    for (const char *f : {"LUMBRA.EDI", "FORMATFA.LSO", "CONTORNO.IDX", "CONTORNO.DAT", "DIBUJOS.LST"})
        EXPECT_TRUE(std::filesystem::exists(comp / f)) << f;
    std::set<std::string> historicos;
    for (const auto &e : std::filesystem::directory_iterator(comp))
        if (e.path().extension() == ".his") historicos.insert(e.path().filename().string());
    {
        std::vector<lumbra_distribucion_leida_t> leida;
        std::string error;
        ASSERT_TRUE(lumbra_lee_composicion("/usr/VELK/Q8W/DATOS", &leida, &error)) << error;
        ASSERT_EQ(leida.size(), 1u);
        EXPECT_EQ(leida[0].periferico, 2);
        EXPECT_EQ(historicos.size(), leida[0].hojas.size());
        std::set<std::string> vistos;
        for (const lumbra_hoja_leida_t &h : leida[0].hojas) {
            EXPECT_GT(h.ancho, 0.0);
            EXPECT_EQ(historicos.count(h.historico), 1u) << h.historico;
            for (const lumbra_dibujo_leido_t &d : h.dibujos) {
                ASSERT_GE(d.fichero.size(), 12u);
                vistos.insert(d.fichero.substr(d.fichero.size() - 12));
                EXPECT_GE(d.x, 0.0);
                EXPECT_GE(d.y, 0.0);
                EXPECT_LE(d.x, h.ancho);
                EXPECT_LE(d.y, h.alto);
            }
        }
        EXPECT_EQ(vistos, (std::set<std::string>{"PL01GR01.FPL", "PL01GR02.FPL"}));
    }

    // the unchanged job composed again keeps the composition
    r = compone();
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    std::set<std::string> despues;
    for (const auto &e : std::filesystem::directory_iterator(comp))
        if (e.path().extension() == ".his") despues.insert(e.path().filename().string());
    EXPECT_EQ(despues, historicos);
    EXPECT_EQ(r.ficheros[MENSAJES].find("Composici\xA2n de planos terminada"), std::string::npos)
        << r.ficheros[MENSAJES];
}

// No output device: the run says so and draws nothing; the job's list stays.
TEST_F(TrabexPlanosComponer, SinPerifericosNoSeDibujaNada)
{
    escribe_lista();
    std::filesystem::remove(unidad.en("usr/VELK/PLANOS/perifwin.cfg"));
    const std::string lista = UnidadPrueba::lee(dat / "LPL.LPL");
    ResultadoSesion r = compone();
    EXPECT_EQ(r.codigo, 0) << r.ficheros[MENSAJES];
    EXPECT_NE(r.ficheros[MENSAJES].find("No hay ning\xA3n perif\x82rico de salida"), std::string::npos)
        << r.ficheros[MENSAJES];
    EXPECT_FALSE(std::filesystem::exists(tmp / "PL01GR01.FPL"));
    EXPECT_EQ(UnidadPrueba::lee(dat / "LPL.LPL"), lista);
}

}   // namespace
