// velmora-mask-extract: the GIMP 2.10 plug-in that hosts the filter module.

#include "gimp/MaskExtractRun.h"
#include "gimp/Procedures.h"

#include <libgimp/gimp.h>

#include <exception>
#include <new>
#include <string>

namespace {

void query() { velmora::gimp::installProcedures(); }

// The status and, for an execution error, its message, which a calling script reads.
void run(const gchar* name, gint count, const GimpParam* params, gint* returnCount, GimpParam** returns) {
    static GimpParam values[2];
    static std::string message;
    *returns = values;
    *returnCount = 1;
    values[0].type = GIMP_PDB_STATUS;
    const std::optional<velmora::gimp::Call> call = velmora::gimp::callOf(name, count, params);
    if (!call) {
        values[0].data.d_status = GIMP_PDB_CALLING_ERROR;
        return;
    }
    bool done = false;
    try {
        done = velmora::gimp::runMaskExtract(*call, message);
    } catch (const std::bad_alloc&) {
        message = "not enough memory to go on; the image was left as it was";
    } catch (const std::exception& error) {
        message = std::string("the filter could not go on: ") + error.what() + "; the image was left as it was";
    }
    values[0].data.d_status = done ? GIMP_PDB_SUCCESS : GIMP_PDB_EXECUTION_ERROR;
    if (!done) {
        // GIMP shows the error of a call from its window itself; a script that calls us may only
        // print it, or keep it to itself, so the message goes to GIMP's messages as well.
        if (call->runMode == GIMP_RUN_NONINTERACTIVE)
            gimp_message(message.c_str());
        *returnCount = 2;
        values[1].type = GIMP_PDB_STRING;
        values[1].data.d_string = message.data();
    }
}

}  // namespace

const GimpPlugInInfo PLUG_IN_INFO = {nullptr, nullptr, query, run};

MAIN()
