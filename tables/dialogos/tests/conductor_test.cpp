// The editors opened on a job as the job options will open them: every
// kind the job has a table of reaches its editor's dialog, and Cancel in
// each leaves the job's tables as they were.
#include "prueba_editores.h"

#include "dgtablo.h"
#include "dgtabaco.h"
#include "dgtpanta.h"
#include "dgtreti.h"
#include "dgtuni.h"
#include "prueba_editores_tablas.h"
#include "tabgen.h"

namespace {

class Conductor : public PruebaEditores {};

TEST_F(Conductor, AbreCadaEditorSobreLaObra)
{
    const std::vector<int16_t> tipos = {9, 11, 10, 12, 2, 3, 4, 5, 6, 7, 8};
    std::vector<tabla_armado_t *> antes;
    for (int16_t t : tipos) antes.push_back(tab_copia(*dgtcomun_tabla_tipo(datos(), t, USHRT_MAX)));
    static std::vector<int16_t> dialogos;
    dialogos.clear();
    std::vector<std::function<void()>> pasos;
    for (size_t i = 0; i < tipos.size(); i++)
        pasos.push_back([] {
            qdlog d = dlg_GetDlogPtr();
            if (d == nullptr) return;
            dialogos.push_back(d->id);
            dlg_TerminaDlog(0);
        });
    std::vector<int16_t> abiertos;
    corre(pasos, [&] {
        abiertos = prueba_editores_tablas(&obra_);
        return 0;
    });
    EXPECT_EQ(abiertos, tipos);
    EXPECT_EQ(dialogos, (std::vector<int16_t>{DGTABLO_DIALOGO, DGTABLO_DIALOGO, DGTABLO_DIALOGO, DGTABLO_DIALOGO,
                                              DGTRETI_DIALOGO, DGTRETI_DIALOGO, DGTUNI_DIALOGO, DGTABACO_DIALOGO,
                                              DGTABACO_DIALOGO, DGTPANTA_DIALOGO, DGTPANTA_DIALOGO}));
    for (size_t i = 0; i < tipos.size(); i++) {
        EXPECT_TRUE(tab_iguales(*dgtcomun_tabla_tipo(datos(), tipos[i], USHRT_MAX), antes[i])) << tipos[i];
        tab_libera(antes[i]);
    }
}

}  // namespace
